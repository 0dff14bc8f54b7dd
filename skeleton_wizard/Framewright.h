/* Framewright: writes the six files of an assembler application skeleton into a folder. */
#ifndef FRAMEWRIGHT_H
#define FRAMEWRIGHT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Eight NUL-terminated 8-bit strings, in this order. */
typedef struct TSkeletonParams {
  const char* AppTitle;       /* title: first-line comments, window title, DESCRIPTION */
  const char* TargetDir;      /* folder that receives the six files */
  const char* ResourceScript; /* resource script such as app.rc; the project name is it less
                                 its last three characters */
  const char* ResourceHeader; /* resource header such as app.h; app.ash is included */
  const char* WindowClass;    /* window class name */
  const char* IconName;       /* icon argument of LoadIcon */
  const char* MenuName;       /* the window class's menu name */
  const char* ClassStyle;     /* the window class's style */
} TSkeletonParams;

/* 1 when all six files are written, 0 at the first failure (a refused record, such as one whose
   resource script or header holds a separator or "..", or a file that could not be written,
   which has been reported to the user). Calls must not overlap. */
#if defined(__GNUC__)
__attribute__((visibility("default")))
#endif
int BuildSkeleton(const TSkeletonParams* params);

#ifdef __cplusplus
}
#endif

#endif
