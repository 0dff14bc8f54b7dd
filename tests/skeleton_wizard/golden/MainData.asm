; Demo Application
; Main Data Segment
; Genetated by Orrix Basic Wizard.

;**************************************
;***           STRINGS              ***
;/************************************\

Qel_szTitle	DB	"Demo Application", 0
Qel_szClassName	DB	"DemoClass", 0

;**************************************
;***           STRUCTURES           ***
;/************************************\

Qel_wc		WNDCLASSEX	<0>
Qel_msg		MSG		<0>	

;**************************************
;***        GENERAL HANDLERS        ***
;/************************************\

Qel_hInst	DD	0
Qel_hMain	DD	0

; global MSG parameters

g_hwnd	  	DD 	0
g_wmsg   	DD 	0
g_wparam    	DD 	0
g_lparam    	DD 	0
