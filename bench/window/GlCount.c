/* The window benchmark's GL counter: a library that stands in for libGL and counts the calls that
   cost a software GL the most (draws, texture binds, uploads, framebuffer switches, read-backs,
   swaps), then hands each to the real libGL. SDL loads it in libGL's place when
   SDL_OPENGL_LIBRARY names it: SDL looks up the GLX entry points in it, finds the rest in libGL
   behind it (a dependency of this library), and asks our glXGetProcAddress for every GL function,
   which answers with the counting ones. Preloaded (LD_PRELOAD) it counts a program that links
   libGL directly, too. */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <stddef.h>
#include <string.h>

#include "GlCounts.h"

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
#ifndef GL_BGR
#define GL_BGR 0x80E0
#endif
#ifndef GL_RG
#define GL_RG 0x8227
#endif
#ifndef GL_ARRAY_BUFFER
#define GL_ARRAY_BUFFER 0x8892
#endif
#define GL_UNSIGNED_INT_8_8_8_8_VALUE 0x8035
#define GL_UNSIGNED_INT_8_8_8_8_REV_VALUE 0x8367

typedef void (*GlFunction)(void);
typedef GlFunction (*GetProcAddress)(const GLubyte*);

static struct GlCounts counts;
static uint64_t triangles;
/* The vertex array the next draw reads, when it is client memory of two or more floats. */
static struct {
    GLint size;
    GLenum type;
    GLsizei stride;
    const void* pointer;
} vertexArray;
static GLuint arrayBuffer;
/* The different textures drawn from since the last swap: the one bound when a draw with texture
   coordinates is made (SDL keeps a texture bound across frames, so binds alone miss it). */
enum { frameTextureLimit = 512 };
static GLuint frameTextures[frameTextureLimit];
static unsigned frameTextureCount;
static GLuint boundTexture;
static int hasTextureCoordinates;

static void NoteTextureDrawn(void) {
    if (!hasTextureCoordinates || boundTexture == 0) return;
    unsigned index = 0;
    while (index < frameTextureCount && frameTextures[index] != boundTexture) ++index;
    if (index == frameTextureCount && frameTextureCount < frameTextureLimit) frameTextures[frameTextureCount++] = boundTexture;
}

/* libGL, already loaded as this library's dependency; its own symbols are the real calls. */
static void* Real(const char* name) {
    static void* libGL;
    if (!libGL) libGL = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!libGL) libGL = dlopen("libGL.so.1", RTLD_LAZY);
    void* found = libGL ? dlsym(libGL, name) : NULL;
    if (!found && libGL) {
        GetProcAddress lookup = (GetProcAddress)dlsym(libGL, "glXGetProcAddressARB");
        if (lookup) found = (void*)lookup((const GLubyte*)name);
    }
    return found;
}

/* The real call of the same type as our wrapper of that name. */
#define REAL(name)                   \
    static __typeof__(&name) real;   \
    if (!real) real = (__typeof__(&name))Real(#name)

static void Add(uint64_t* counter, uint64_t amount) { __atomic_add_fetch(counter, amount, __ATOMIC_RELAXED); }

static uint64_t Components(GLenum format) {
    switch (format) {
        case GL_RGBA:
        case GL_BGRA: return 4;
        case GL_RGB:
        case GL_BGR: return 3;
        case GL_LUMINANCE_ALPHA:
        case GL_RG: return 2;
        case GL_LUMINANCE:
        case GL_ALPHA:
        case GL_RED: return 1;
        default: return 4;
    }
}

static uint64_t BytesPerPixel(GLenum format, GLenum type) {
    switch (type) {
        case GL_UNSIGNED_INT_8_8_8_8_VALUE:
        case GL_UNSIGNED_INT_8_8_8_8_REV_VALUE: return 4;
        case GL_UNSIGNED_SHORT:
        case GL_SHORT: return 2 * Components(format);
        case GL_FLOAT:
        case GL_UNSIGNED_INT:
        case GL_INT: return 4 * Components(format);
        case GL_UNSIGNED_BYTE:
        case GL_BYTE: return Components(format);
        default: return 2; /* the packed 16-bit types */
    }
}

static void CountUpload(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) {
    /* A texture made without pixels is storage, not an upload. */
    if (!pixels || width <= 0 || height <= 0) return;
    Add(&counts.uploads, 1);
    Add(&counts.uploadedBytes, (uint64_t)width * (uint64_t)height * BytesPerPixel(format, type));
}

static const float* VertexAt(GLint index) {
    const GLsizei stride = vertexArray.stride ? vertexArray.stride : (GLsizei)(vertexArray.size * sizeof(float));
    return (const float*)((const char*)vertexArray.pointer + (size_t)index * (size_t)stride);
}

static double TriangleArea(GLint a, GLint b, GLint c) {
    const float* p = VertexAt(a);
    const float* q = VertexAt(b);
    const float* r = VertexAt(c);
    const double twice = ((double)q[0] - p[0]) * ((double)r[1] - p[1]) - ((double)r[0] - p[0]) * ((double)q[1] - p[1]);
    return (twice < 0 ? -twice : twice) / 2.0;
}

static void CountTriangles(GLenum mode, GLint first, GLsizei count) {
    const int hasClientVertices = arrayBuffer == 0 && vertexArray.pointer && vertexArray.type == GL_FLOAT &&
                                  vertexArray.size >= 2;
    uint64_t made = 0;
    double area = 0.0;
    if (mode == GL_TRIANGLES) {
        made = (uint64_t)(count / 3);
        for (GLint index = first; hasClientVertices && index + 2 < first + count; index += 3) {
            area += TriangleArea(index, index + 1, index + 2);
        }
    } else if (mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) {
        made = count > 2 ? (uint64_t)(count - 2) : 0;
        for (GLint index = first; hasClientVertices && index + 2 < first + count; ++index) {
            area += mode == GL_TRIANGLE_FAN ? TriangleArea(first, index + 1, index + 2)
                                            : TriangleArea(index, index + 1, index + 2);
        }
    } else if (mode == GL_QUADS) {
        made = (uint64_t)(count / 4) * 2;
    }
    Add(&triangles, made);
    counts.filledPixels += area;
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    REAL(glDrawArrays);
    Add(&counts.draws, 1);
    NoteTextureDrawn();
    CountTriangles(mode, first, count);
    real(mode, first, count);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    REAL(glDrawElements);
    Add(&counts.draws, 1);
    NoteTextureDrawn();
    if (mode == GL_TRIANGLES) Add(&triangles, (uint64_t)(count / 3));
    if (mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) Add(&triangles, count > 2 ? (uint64_t)(count - 2) : 0);
    real(mode, count, type, indices);
}

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    REAL(glVertexPointer);
    vertexArray.size = size;
    vertexArray.type = type;
    vertexArray.stride = stride;
    vertexArray.pointer = pointer;
    real(size, type, stride, pointer);
}

static void BindBuffer(const char* name, GLenum target, GLuint buffer) {
    static void (*realCore)(GLenum, GLuint);
    static void (*realArb)(GLenum, GLuint);
    void (**real)(GLenum, GLuint) = strcmp(name, "glBindBuffer") == 0 ? &realCore : &realArb;
    if (!*real) *real = (void (*)(GLenum, GLuint))Real(name);
    if (target == GL_ARRAY_BUFFER) arrayBuffer = buffer;
    if (*real) (*real)(target, buffer);
}

void glBindBuffer(GLenum target, GLuint buffer) { BindBuffer("glBindBuffer", target, buffer); }
void glBindBufferARB(GLenum target, GLuint buffer) { BindBuffer("glBindBufferARB", target, buffer); }

void glBindTexture(GLenum target, GLuint texture) {
    REAL(glBindTexture);
    Add(&counts.textureBinds, 1);
    boundTexture = texture;
    real(target, texture);
}

void glEnableClientState(GLenum array) {
    REAL(glEnableClientState);
    if (array == GL_TEXTURE_COORD_ARRAY) hasTextureCoordinates = 1;
    real(array);
}

void glDisableClientState(GLenum array) {
    REAL(glDisableClientState);
    if (array == GL_TEXTURE_COORD_ARRAY) hasTextureCoordinates = 0;
    real(array);
}

void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    REAL(glTexImage2D);
    CountUpload(width, height, format, type, pixels);
    real(target, level, internalFormat, width, height, border, format, type, pixels);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels) {
    REAL(glTexSubImage2D);
    CountUpload(width, height, format, type, pixels);
    real(target, level, x, y, width, height, format, type, pixels);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    REAL(glReadPixels);
    if (width > 0 && height > 0) Add(&counts.readBytes, (uint64_t)width * (uint64_t)height * BytesPerPixel(format, type));
    real(x, y, width, height, format, type, pixels);
}

static void BindFramebuffer(const char* name, GLenum target, GLuint framebuffer) {
    static void (*realCore)(GLenum, GLuint);
    static void (*realExt)(GLenum, GLuint);
    void (**real)(GLenum, GLuint) = strcmp(name, "glBindFramebuffer") == 0 ? &realCore : &realExt;
    if (!*real) *real = (void (*)(GLenum, GLuint))Real(name);
    Add(&counts.framebufferBinds, 1);
    if (*real) (*real)(target, framebuffer);
}

void glBindFramebuffer(GLenum target, GLuint framebuffer) { BindFramebuffer("glBindFramebuffer", target, framebuffer); }
void glBindFramebufferEXT(GLenum target, GLuint framebuffer) {
    BindFramebuffer("glBindFramebufferEXT", target, framebuffer);
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    REAL(glXSwapBuffers);
    Add(&counts.swaps, 1);
    Add(&counts.texturesPerSwap, frameTextureCount);
    frameTextureCount = 0;
    real(display, drawable);
}

static const struct {
    const char* name;
    GlFunction function;
} counted[] = {
    {"glDrawArrays", (GlFunction)glDrawArrays},
    {"glDrawElements", (GlFunction)glDrawElements},
    {"glVertexPointer", (GlFunction)glVertexPointer},
    {"glBindBuffer", (GlFunction)glBindBuffer},
    {"glBindBufferARB", (GlFunction)glBindBufferARB},
    {"glBindTexture", (GlFunction)glBindTexture},
    {"glEnableClientState", (GlFunction)glEnableClientState},
    {"glDisableClientState", (GlFunction)glDisableClientState},
    {"glTexImage2D", (GlFunction)glTexImage2D},
    {"glTexSubImage2D", (GlFunction)glTexSubImage2D},
    {"glReadPixels", (GlFunction)glReadPixels},
    {"glBindFramebuffer", (GlFunction)glBindFramebuffer},
    {"glBindFramebufferEXT", (GlFunction)glBindFramebufferEXT},
    {"glXSwapBuffers", (GlFunction)glXSwapBuffers},
};

static GlFunction Lookup(const char* lookupName, const GLubyte* name) {
    for (size_t index = 0; index < sizeof counted / sizeof counted[0]; ++index) {
        if (strcmp((const char*)name, counted[index].name) == 0) return counted[index].function;
    }
    static GetProcAddress realCore;
    static GetProcAddress realArb;
    GetProcAddress* real = strcmp(lookupName, "glXGetProcAddress") == 0 ? &realCore : &realArb;
    if (!*real) *real = (GetProcAddress)Real(lookupName);
    return *real ? (*real)(name) : NULL;
}

GlFunction glXGetProcAddressARB(const GLubyte* name) { return Lookup("glXGetProcAddressARB", name); }
GlFunction glXGetProcAddress(const GLubyte* name) { return Lookup("glXGetProcAddress", name); }

__attribute__((visibility("default"))) void pelmora_gl_counts(struct GlCounts* out) {
    *out = counts;
    out->quads = __atomic_load_n(&triangles, __ATOMIC_RELAXED) / 2;
}
