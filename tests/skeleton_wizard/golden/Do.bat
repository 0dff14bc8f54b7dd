@ECHO OFF
ECHO Creating Demo Application...
del *.obj > NUL
h2ash32 demo.h
make
