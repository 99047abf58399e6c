# Plain texts for the Windows zip: line ends CR LF, a .txt name.
#   testo_windows(SOURCE NAME)      the file as it is
#   manuale_windows(PAGE NAME)      a manual page as text, where groff is found
function(testo_windows sorgente nome)
  file(READ ${sorgente} testo)
  string(REPLACE "\n" "\r\n" testo "${testo}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${nome} "${testo}")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${nome} DESTINATION .)
endfunction()

function(manuale_windows pagina nome)
  find_program(GROFF groff)
  if(NOT GROFF)
    message(STATUS "groff not found: the zip holds no ${nome}")
    return()
  endif()
  add_custom_command(OUTPUT ${nome}
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DPAGINA=${pagina} -DTESTO=${CMAKE_CURRENT_BINARY_DIR}/${nome}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/manuale_windows.cmake
    DEPENDS ${pagina} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/manuale_windows.cmake VERBATIM)
  add_custom_target(manuale_windows ALL DEPENDS ${nome})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${nome} DESTINATION .)
endfunction()
