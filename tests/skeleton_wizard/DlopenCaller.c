/* A plain C program that loads libframewright.so at run time, as any host would, and builds the
   demo skeleton with it. Usage: DlopenCaller <library> <golden folder>. Exit code 0 on success. */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "Framewright.h"

/* BuildSkeleton as found through dlsym. The checks below expect 1 when the skeleton is built and 0
   when it is not. */
typedef int (*BuildSkeletonFunction)(const TSkeletonParams*);

/* Every failed check adds one, and main exits with 1 if any failed. */
static int failures = 0;

/* A failed check is reported with its file and line, and the program carries on. The do/while (0)
   makes the macro a single statement. */
#define CHECK(condition)                                                            \
  do {                                                                              \
    if (!(condition)) {                                                             \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                                   \
    }                                                                               \
  } while (0)

/* These files are compared byte for byte with the golden folder and deleted at the end. */
static const char* const outputs[] = {"demo.asm", "WinMain.asm", "MainData.asm", "demo.def", "Makefile", "Do.bat"};

/* The whole file in a malloc'ed block, its size in *size; NULL when it cannot be read. */
static char* ReadFile(const char* path, long* size) {
  FILE* file = fopen(path, "rb");
  char* bytes = NULL;
  if (!file) return NULL;
  /* The size comes from seeking to the end. One byte more is allocated than is read, so a caller
     can add a terminating NUL, as the stderr capture does. */
  if (fseek(file, 0, SEEK_END) == 0 && (*size = ftell(file)) >= 0 && fseek(file, 0, SEEK_SET) == 0) {
    bytes = malloc((size_t)*size + 1);
    if (bytes && fread(bytes, 1, (size_t)*size, file) != (size_t)*size) {
      free(bytes);
      bytes = NULL;
    }
  }
  fclose(file);
  return bytes;
}

static char* Join(const char* folder, const char* name) {
  /* The length covers the "/" and the terminating NUL. The result is NULL if malloc fails, and the
     caller frees it. */
  size_t length = strlen(folder) + 1 + strlen(name) + 1;
  char* path = malloc(length);
  if (path) snprintf(path, length, "%s/%s", folder, name);
  return path;
}

static int SameFiles(const char* a, const char* b) {
  /* The sizes start out different, and both buffers must be non-NULL, so a file that could not be
     read never counts as the same. */
  long sizeA = -1, sizeB = -2;
  char* bytesA = ReadFile(a, &sizeA);
  char* bytesB = ReadFile(b, &sizeB);
  int same = bytesA && bytesB && sizeA == sizeB && memcmp(bytesA, bytesB, (size_t)sizeA) == 0;
  free(bytesA);
  free(bytesB);
  return same;
}

static void ExpectGoldenFiles(const char* folder, const char* goldenFolder) {
  size_t i;
  for (i = 0; i < sizeof outputs / sizeof outputs[0]; ++i) {
    char* written = Join(folder, outputs[i]);
    char* golden = Join(goldenFolder, outputs[i]);
    /* A missing or different file is reported by name and counted once. */
    if (!SameFiles(written, golden)) {
      fprintf(stderr, "%s differs from %s\n", written, golden);
      ++failures;
    }
    free(written);
    free(golden);
  }
}

/* Runs BuildSkeleton with standard error sent to a file, and returns what was printed there. */
static char* CallWithStandardErrorCaptured(BuildSkeletonFunction build, const TSkeletonParams* params,
                                           const char* captureFile, int* result) {
  long size = 0;
  char* text;
  /* The original standard error is kept in saved so it can be put back after the call. */
  int saved = dup(STDERR_FILENO);
  FILE* capture = fopen(captureFile, "wb");
  /* On this early return *result is left as it was; main starts it at -1, so its check fails. */
  if (saved < 0 || !capture) return NULL;
  /* Flushing before and after the call keeps earlier output out of the capture and makes sure the
     build's own output reaches the file before standard error is restored. */
  fflush(stderr);
  dup2(fileno(capture), STDERR_FILENO);
  *result = build(params);
  fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  fclose(capture);
  text = ReadFile(captureFile, &size);
  /* This NUL uses the spare byte ReadFile allocates. */
  if (text) text[size] = '\0';
  return text;
}

int main(int argc, char** argv) {
  /* mkdtemp needs a writable array ending in "XXXXXX", which it replaces in place. */
  char folder[] = "/tmp/framewright-c-XXXXXX";
  char* missing;
  char* captureFile;
  char* printed;
  char* expected;
  void* library;
  BuildSkeletonFunction build;
  /* TargetDir is set only once the temporary folder exists. */
  TSkeletonParams params = {"Demo Application", NULL,       "demo.rc",  "demo.h",
                            "DemoClass",        "IDI_MAIN", "IDM_MAIN", "CS_HREDRAW or CS_VREDRAW"};
  int result = -1;
  size_t i;

  if (argc != 3) {
    fprintf(stderr, "usage: %s <library> <golden folder>\n", argv[0]);
    return 2;
  }
  /* RTLD_NOW resolves every symbol at load time, so a library with an unresolved reference fails
     here instead of during a call. */
  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  build = (BuildSkeletonFunction)dlsym(library, "BuildSkeleton");
  CHECK(build != NULL);
  /* Only BuildSkeleton may be exported; FillTemplate must not be visible to a host. */
  CHECK(dlsym(library, "FillTemplate") == NULL);
  if (!build || !mkdtemp(folder)) return 1;

  params.TargetDir = folder;
  /* Building twice into the same folder must succeed both times and give the same files. A NULL
     parameter block is refused with 0. */
  CHECK(build(&params) == 1);
  ExpectGoldenFiles(folder, argv[2]);
  CHECK(build(&params) == 1);
  ExpectGoldenFiles(folder, argv[2]);
  CHECK(build(NULL) == 0);

  /* Without a GUI application the error goes to standard error. */
  missing = Join(folder, "missing");
  captureFile = Join(folder, "stderr.txt");
  /* The target folder does not exist. The build must return 0, print exactly the expected line and
     leave the folder uncreated. */
  params.TargetDir = missing;
  printed = CallWithStandardErrorCaptured(build, &params, captureFile, &result);
  CHECK(result == 0);
  /* The 64 spare bytes cover the 44 fixed characters around the path plus the terminating NUL. */
  expected = malloc(strlen(missing) + 64);
  sprintf(expected, "Error: Path for file <%s/demo.asm> not found \n", missing);
  CHECK(printed != NULL && strcmp(printed, expected) == 0);
  if (printed && strcmp(printed, expected) != 0) fprintf(stderr, "printed: [%s]\n", printed);
  CHECK(access(missing, F_OK) != 0);

  /* The outputs and the capture are removed first, because rmdir removes only an empty folder. */
  for (i = 0; i < sizeof outputs / sizeof outputs[0]; ++i) {
    char* path = Join(folder, outputs[i]);
    unlink(path);
    free(path);
  }
  unlink(captureFile);
  rmdir(folder);
  free(printed);
  free(expected);
  free(missing);
  free(captureFile);
  /* The library is closed only after every call into it has finished. */
  dlclose(library);
  if (failures) fprintf(stderr, "%d checks failed\n", failures);
  return failures ? 1 : 0;
}
