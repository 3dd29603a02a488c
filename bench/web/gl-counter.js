// Counts a page's WebGL calls, for the browser benchmark (loaded before the page's own scripts):
// draws and the sprites they make (two triangles each), the pixels those triangles cover, texture
// binds and the different textures drawn from a frame (the one bound to unit 0 at each draw), uploaded bytes, framebuffer binds and status
// checks (each check waits for the GPU process), read-backs. window.pelmoraGl.counts sums them;
// the page's frame calls window.pelmoraGl.endFrame() after each frame.
'use strict';
(() => {
  const counts = {
    draws: 0, sprites: 0, filledPixels: 0, textureBinds: 0, texturesPerFrame: 0, uploads: 0, uploadedBytes: 0,
    framebufferBinds: 0, framebufferChecks: 0, readBytes: 0,
  };
  let triangles = 0;
  const frameTextures = new Set();
  const ARRAY_BUFFER = 0x8892;
  const FLOAT = 0x1406;
  const TRIANGLES = 0x0004;
  const TRIANGLE_STRIP = 0x0005;
  const TRIANGLE_FAN = 0x0006;
  // Per context: the bound array buffer, a copy of each buffer's bytes, the position attribute.
  const states = new WeakMap();
  const stateOf = (gl) => {
    let state = states.get(gl);
    if (!state) {
      state = { arrayBuffer: null, bytes: new WeakMap(), positionIndex: 0, attributes: new Map(), unit: 0x84c0, bound: new Map() };
      states.set(gl, state);
    }
    return state;
  };

  const components = (format) => ({ 0x1908: 4, 0x1907: 3, 0x190a: 2, 0x1909: 1, 0x1906: 1, 0x1903: 1, 0x8227: 2 }[format] ?? 4);
  const bytesPerPixel = (format, type) => {
    if (type === 0x1401 || type === 0x1400) return components(format);
    if (type === FLOAT) return 4 * components(format);
    if (type === 0x1403 || type === 0x1402 || type === 0x8d61 || type === 0x140b) return 2 * components(format);
    return 2;
  };
  const countUpload = (width, height, format, type, pixels) => {
    if (!pixels || width <= 0 || height <= 0) return;
    counts.uploads += 1;
    counts.uploadedBytes += width * height * bytesPerPixel(format, type);
  };
  // texImage2D and texSubImage2D take either sizes and an array, or a picture of its own size.
  const pictureSize = (source) => [source.width ?? source.videoWidth ?? 0, source.height ?? source.videoHeight ?? 0];

  const areaOf = (gl, mode, first, count) => {
    const state = stateOf(gl);
    const position = state.attributes.get(state.positionIndex);
    const bytes = position && position.buffer ? state.bytes.get(position.buffer) : null;
    if (!bytes || position.type !== FLOAT || position.size < 2) return 0;
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const stride = position.stride || position.size * 4;
    const at = (index) => {
      const offset = position.offset + index * stride;
      return offset + 8 <= bytes.byteLength ? [view.getFloat32(offset, true), view.getFloat32(offset + 4, true)] : [0, 0];
    };
    const triangle = (a, b, c) => {
      const [px, py] = at(a);
      const [qx, qy] = at(b);
      const [rx, ry] = at(c);
      return Math.abs((qx - px) * (ry - py) - (rx - px) * (qy - py)) / 2;
    };
    let area = 0;
    if (mode === TRIANGLES) {
      for (let index = first; index + 2 < first + count; index += 3) area += triangle(index, index + 1, index + 2);
    } else if (mode === TRIANGLE_STRIP || mode === TRIANGLE_FAN) {
      for (let index = first; index + 2 < first + count; ++index) {
        area += mode === TRIANGLE_FAN ? triangle(first, index + 1, index + 2) : triangle(index, index + 1, index + 2);
      }
    }
    return area;
  };
  const trianglesOf = (mode, count) => {
    if (mode === TRIANGLES) return Math.floor(count / 3);
    if (mode === TRIANGLE_STRIP || mode === TRIANGLE_FAN) return Math.max(count - 2, 0);
    return 0;
  };

  const wrap = (prototype, name, before) => {
    const original = prototype[name];
    if (typeof original !== 'function') return;
    prototype[name] = function (...args) {
      before(this, args);
      return original.apply(this, args);
    };
  };
  const copyOf = (data) => new Uint8Array(data.buffer, data.byteOffset, data.byteLength).slice();

  for (const context of [self.WebGLRenderingContext, self.WebGL2RenderingContext]) {
    if (!context) continue;
    const prototype = context.prototype;
    // A page keeps a texture bound across frames; what a draw samples is what is bound then.
    const noteTextureDrawn = (gl) => {
      const texture = stateOf(gl).bound.get(0x84c0);
      if (texture) frameTextures.add(texture);
    };
    wrap(prototype, 'drawArrays', (gl, [mode, first, count]) => {
      counts.draws += 1;
      noteTextureDrawn(gl);
      triangles += trianglesOf(mode, count);
      counts.filledPixels += areaOf(gl, mode, first, count);
    });
    wrap(prototype, 'drawElements', (gl, [mode, count]) => {
      counts.draws += 1;
      noteTextureDrawn(gl);
      triangles += trianglesOf(mode, count);
    });
    wrap(prototype, 'bindTexture', (gl, [target, texture]) => {
      counts.textureBinds += 1;
      const state = stateOf(gl);
      if (target === 0x0de1) state.bound.set(state.unit, texture);
    });
    wrap(prototype, 'activeTexture', (gl, [unit]) => { stateOf(gl).unit = unit; });
    wrap(prototype, 'texImage2D', (gl, args) => {
      if (args.length >= 9) countUpload(args[3], args[4], args[6], args[7], args[8]);
      else if (args[5]) countUpload(...pictureSize(args[5]), args[3], args[4], args[5]);
    });
    wrap(prototype, 'texSubImage2D', (gl, args) => {
      if (args.length >= 9) countUpload(args[4], args[5], args[6], args[7], args[8]);
      else if (args[6]) countUpload(...pictureSize(args[6]), args[4], args[5], args[6]);
    });
    wrap(prototype, 'readPixels', (gl, [, , width, height, format, type]) => {
      if (width > 0 && height > 0) counts.readBytes += width * height * bytesPerPixel(format, type);
    });
    wrap(prototype, 'bindFramebuffer', () => { counts.framebufferBinds += 1; });
    wrap(prototype, 'checkFramebufferStatus', () => { counts.framebufferChecks += 1; });
    wrap(prototype, 'bindBuffer', (gl, [target, buffer]) => {
      if (target === ARRAY_BUFFER) stateOf(gl).arrayBuffer = buffer;
    });
    wrap(prototype, 'bufferData', (gl, [target, data]) => {
      const state = stateOf(gl);
      if (target !== ARRAY_BUFFER || !state.arrayBuffer) return;
      if (typeof data === 'number') state.bytes.set(state.arrayBuffer, new Uint8Array(data));
      else if (data && ArrayBuffer.isView(data)) state.bytes.set(state.arrayBuffer, copyOf(data));
      else if (data instanceof ArrayBuffer) state.bytes.set(state.arrayBuffer, new Uint8Array(data).slice());
    });
    wrap(prototype, 'bufferSubData', (gl, [target, offset, data]) => {
      const state = stateOf(gl);
      if (target !== ARRAY_BUFFER || !state.arrayBuffer || !data || !ArrayBuffer.isView(data)) return;
      let bytes = state.bytes.get(state.arrayBuffer);
      if (!bytes || bytes.byteLength < offset + data.byteLength) {
        const grown = new Uint8Array(offset + data.byteLength);
        if (bytes) grown.set(bytes);
        bytes = grown;
        state.bytes.set(state.arrayBuffer, bytes);
      }
      bytes.set(new Uint8Array(data.buffer, data.byteOffset, data.byteLength), offset);
    });
    wrap(prototype, 'vertexAttribPointer', (gl, [index, size, type, , stride, offset]) => {
      const state = stateOf(gl);
      state.attributes.set(index, { buffer: state.arrayBuffer, size, type, stride, offset });
    });
    wrap(prototype, 'bindAttribLocation', (gl, [, index, name]) => {
      if (name === 'a_position') stateOf(gl).positionIndex = index;
    });
  }

  self.pelmoraGl = {
    counts,
    snapshot() {
      counts.sprites = Math.floor(triangles / 2);
      return { ...counts };
    },
    endFrame() {
      counts.texturesPerFrame += frameTextures.size;
      frameTextures.clear();
    },
  };
})();
