# cmake -DOUTPUT=file -DSOURCES=dir -DCPUS="386;486;586" -P JoinOpcodes.cmake
# Puts the text of opcodes.scr together: one owner section per CPU, each holding the
# instructions of that CPU and of every CPU before it in the list.
set(text "Instructions of the x86 processors, one owner section per CPU setting.\n")
set(known "")
foreach(cpu ${CPUS})
  file(READ ${SOURCES}/${cpu}.txt part)
  string(APPEND known "${part}")
  string(APPEND text "// Owner: ${cpu}\n// Creator: Orrery\n${known}")
endforeach()
string(APPEND text "// End\n")
file(WRITE ${OUTPUT} "${text}")
