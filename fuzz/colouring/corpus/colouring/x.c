/* Sample C source: keywords bold, comments italic. */
#include <stdio.h>

typedef struct point { int x, y; } point_t;

static const wchar_t *name = L"a.b";   // wide string

int main(void)
{
    unsigned long count = 0x1F;
    for (int i = 0; i < 10; i++) {
        if (i/*odd?*/ % 2) continue;
        count += i;// no blank
    }
    printf("%lu\n\"done\"", count);
    __try { return 0; } __finally { }
    /*/ the slash after the opener closes nothing */
    return 1;
}
