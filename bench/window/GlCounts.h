/* What the GL counting library has seen so far, summed from the process's start. Plain C: the
   library is C, so that nothing of the C++ runtime runs inside the GL calls it wraps. */
#ifndef PELMORA_BENCH_GL_COUNTS_H
#define PELMORA_BENCH_GL_COUNTS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct GlCounts {
    uint64_t draws;
    /* Quads drawn: two triangles each, however the renderer strings them. */
    uint64_t quads;
    /* Pixels the triangles of client-side vertex arrays cover, overlaps counted each time. */
    double filledPixels;
    uint64_t textureBinds;
    /* Each swap adds how many different textures were drawn from since the one before. */
    uint64_t texturesPerSwap;
    uint64_t uploads;
    uint64_t uploadedBytes;
    uint64_t framebufferBinds;
    uint64_t readBytes;
    uint64_t swaps;
};

/* The library exports this; a program finds it with dlsym once the library is loaded. */
typedef void (*GlCountsReader)(struct GlCounts* counts);
#define PELMORA_GL_COUNTS_READER "pelmora_gl_counts"

#ifdef __cplusplus
}
#endif

#endif
