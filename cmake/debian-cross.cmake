# Cross-builds for another Debian architecture with Debian's cross compiler,
# its libraries installed for that architecture (multiarch) or unpacked
# under MATRICI_RADICE, and the tests run under qemu-user:
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake -DMATRICI_TRIPLETTA=arm-linux-gnueabihf
# MATRICI_TRIPLETTA is the GNU triplet (arm-linux-gnueabihf, i686-linux-gnu,
# s390x-linux-gnu, ...), whose first word qemu's program is named after.
set(MATRICI_TRIPLETTA "" CACHE STRING "GNU triplet of the target")
set(MATRICI_RADICE "" CACHE PATH "A folder with the target's libraries unpacked, where multiarch cannot have them")
if(NOT MATRICI_TRIPLETTA)
  message(FATAL_ERROR "debian-cross.cmake needs -DMATRICI_TRIPLETTA=<GNU triplet>")
endif()
# try_compile's projects see these too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MATRICI_TRIPLETTA MATRICI_RADICE)

string(REGEX MATCH "^[^-]+" processore "${MATRICI_TRIPLETTA}")
set(qemu "${processore}")
if(processore MATCHES "^i[3-6]86$")
  set(qemu i386)
elseif(processore STREQUAL "powerpc64le")
  set(qemu ppc64le)
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processore})
set(CMAKE_CXX_COMPILER ${MATRICI_TRIPLETTA}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${MATRICI_TRIPLETTA})

set(CMAKE_FIND_ROOT_PATH ${MATRICI_RADICE} /usr/${MATRICI_TRIPLETTA} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The headers are the same for every architecture: the host's serve.
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)

if(MATRICI_RADICE)
  # Libraries unpacked from the target's packages, with the C library of
  # Debian's cross compiler: the binaries name them (an rpath, which unlike a
  # runpath serves the libraries' own needs too, and the cross
  # C library's loader), so that qemu runs them, and whatever they start,
  # without any setting of its own.
  file(GLOB caricatore /usr/${MATRICI_TRIPLETTA}/lib/ld-linux*.so.* /usr/${MATRICI_TRIPLETTA}/lib/ld64.so.*)
  list(GET caricatore 0 caricatore)
  set(librerie "${MATRICI_RADICE}/usr/lib/${MATRICI_TRIPLETTA}" "${MATRICI_RADICE}/lib/${MATRICI_TRIPLETTA}"
               "/usr/${MATRICI_TRIPLETTA}/lib")
  string(REPLACE ";" ":" percorso "${librerie}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
         " -Wl,--dynamic-linker=${caricatore} -Wl,--disable-new-dtags -Wl,-rpath,${percorso} -Wl,-rpath-link,${percorso}")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu}-static)
