# cmake -DGROFF=... -DPAGINA=page.1 -DTESTO=out.txt -P manuale_windows.cmake:
# the manual page as plain UTF-8 text, without the terminal's bold and
# underline, lines ended CR LF.
execute_process(COMMAND ${GROFF} -man -Tutf8 -P-c -P-b -P-u -P-o ${PAGINA}
                OUTPUT_VARIABLE testo COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" "\r\n" testo "${testo}")
file(WRITE ${TESTO} "${testo}")
