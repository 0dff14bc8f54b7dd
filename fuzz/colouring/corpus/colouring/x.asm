; Hello world for the console: prints a line and ends.
        .386
        .model flat, stdcall
include windows.inc   ; constants {and} types

.data
szText  db "Hello; world!",0   ; the ; inside the string is text
szQuote db 'it''s',0
dwCount dd 0FFh, 1Eh, 10

.code
start:  MOV eax, offset szText
        Push eax;no blank before this comment
        call StdOut
        xor  eax,eax
        jmp  @F
@@:     ret                    ; back slash \ here
end start
