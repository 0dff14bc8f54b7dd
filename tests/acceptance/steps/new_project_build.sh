# File > New Project: the wizard makes a Win32 EXE project "Demo" in the projects folder and the
# project manager shows its modules. The palette's File Open Dialog button puts the block's data
# into the global data module and its code at the end of the user-procedure page, which Save All
# writes through its save dialog. Run > Compile with the project's compile arguments gives NASM
# several files and the message pane shows its refusal; each module assembled on its own with the
# shipped arguments gives an ELF object and an empty pane; Run > Link of the three objects
# shows ld's undefined Win32 functions. The pane's text is checked through the capture file
# Tools/out.txt, which the pane is loaded from.
project="$program/Projects/Demo"
capture="$program/Tools/out.txt"
start_ide

menu $MENU_FILE 2 # New Project
wizard=$(wait_window 'Basic Assembly Program')
geometry "$wizard"
xdotool mousemove $((X + 100)) $((Y + 34)) click 1 # Project Name
xdotool type --delay 20 'Demo'
shot wizard
xdotool mousemove $((X + 269)) $((Y + 260)) click 1 # OK
wait_gone 'Basic Assembly Program'
manager=$(wait_window 'Project Manager')
for module in MainCode.asm MainData.asm UserProc.asm project.ini; do
  [ -s "$project/$module" ] || fail "the wizard did not write $project/$module"
done
# [ASM Modules] lists the three generated modules, which the manager's tree shows under
# "Source Files (*.asm)" once that node is opened.
listed=$(tr -d '\r' <"$project/project.ini" | sed -n '/^\[ASM Modules\]/,/^\[/p' | grep -c -E '(MainCode|MainData|UserProc)\.asm=$' || true)
[ "$listed" -eq 3 ] || { cat "$project/project.ini"; fail "project.ini lists $listed of the three modules"; }
geometry "$manager"
xdotool mousemove $((X + 20)) $((Y + 40)) click 1 # the "Source Files (*.asm)" node's arrow
shot project_manager

# The palette begins right of the toolbar and its bar; its first button is the File Open Dialog.
toolbar_width=$(sed -n 's/^ToolbarWidth=//p' "$program/Splitter.ini" | tr -d '\r')
geometry "$main"
xdotool mousemove $((X + toolbar_width + 2 + 24)) $((Y + 65)) click 1
for _ in $(seq 1 100); do
  grep -q '^OpenFileDlg:' "$project/MainData.asm" && break
  sleep 0.05
done
grep -q '^OpenFileDlg:' "$project/MainData.asm" || { cat "$project/MainData.asm"; fail "the block's data did not reach MainData.asm"; }
menu $MENU_FILE 8 # Save All: a save dialog for each modified page, set to its own name
wait_focused 'Save As' >/dev/null
xdotool key Return
wait_gone 'Save As'
for _ in $(seq 1 100); do
  grep -q '^GetOpenFile:' "$project/UserProc.asm" && break
  sleep 0.05
done
grep -q '^GetOpenFile:' "$project/UserProc.asm" || { cat "$project/UserProc.asm"; fail "the block's code did not reach UserProc.asm"; }
geometry "$manager"
xdotool mousemove $((X + 121)) $((Y + 13)) click 1 # the "Global Data" tab
shot code_block

# run_build <Run menu downs> <arguments> [shot]: the build command's window (shot as it comes
# up), the arguments typed over the stored ones, Run, and the window gone once the program ended.
run_build() {
  menu $MENU_RUN "$1"
  wait_focused 'Command Line' >/dev/null
  [ -z "${3:-}" ] || shot "$3"
  xdotool key ctrl+a
  xdotool type --delay 5 -- "$2"
  xdotool key Return
  wait_gone 'Command Line'
}
captured() { grep -q -F -- "$1" "$capture" || { cat "$capture"; fail "the message pane does not show \"$1\""; }; }
is_elf32_object() {
  [ "$(od -An -tx1 -N5 "$1" 2>/dev/null | tr -d ' ')" = 7f454c4601 ] || fail "$1 is not a 32-bit ELF object"
}

compile_args=$(sed -n 's/^CompileString=[^ ]* //p' "$project/project.ini" | tr -d '\r')
run_build 2 "$compile_args" compile_command # Compile...
captured 'more than one input file specified'
shot several_files

# The save dialog left the IDE in the project folder, so the modules go by their own names: the
# shipped arguments assemble each as it stands, with only their file names swapped.
compile_switches=$(sed -n 's/^CompileArgs=//p' "$program/compilers.ini" | tr -d '\r')
for module in MainCode MainData UserProc; do
  run_build 2 "${compile_switches/-o main.o main.asm/-o $module.o $module.asm}"
  [ ! -s "$capture" ] || { cat "$capture"; fail "NASM reported something on $module.asm"; }
  is_elf32_object "$project/$module.o"
done
shot compiled

run_build 3 "-m elf_i386 -o Demo MainCode.o MainData.o UserProc.o" # Link...
captured "undefined reference to \`GetModuleHandleA'"
captured "undefined reference to \`GetOpenFileNameA'"
shot linked
no_error_box
exit_ide
