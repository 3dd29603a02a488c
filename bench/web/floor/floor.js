// The browser benchmark's floor: the game page's canvas and WebGL context, and each frame one
// clear and a scene's number of sprites from one texture, covering the scene's pixels, in one
// draw call. ?scenes=NAME:SPRITES:PIXELS,... (what the game drew, per scene) &frames=N
// &context=webgl or webgl2 &attributes=JSON (the game's context); the figures land in
// window.floorResult.
'use strict';
(function () {
  const parameters = new URLSearchParams(location.search);
  const scenes = (parameters.get('scenes') || 'Floor:50:4000000').split(',').map((entry) => {
    const [name, sprites, pixels] = entry.split(':');
    return { name, sprites: Math.max(1, Number(sprites)), pixels: Number(pixels) };
  });
  const framesPerScene = Number(parameters.get('frames') || 240);
  const attributes = JSON.parse(parameters.get('attributes') || '{}');
  const canvas = document.getElementById('canvas');
  // The game's canvas holds its scene at the device's pixels.
  canvas.width = 1080;
  canvas.height = 1920;
  const gl = canvas.getContext(parameters.get('context') || 'webgl', attributes);

  const vertexSource = `
    attribute vec2 a_position; attribute vec2 a_texCoord; uniform vec2 u_size; varying vec2 v_texCoord;
    void main() {
      v_texCoord = a_texCoord;
      gl_Position = vec4(a_position / u_size * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    }`;
  const fragmentSource = `
    precision mediump float; uniform sampler2D u_texture; varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }`;
  function shader(type, source) {
    const made = gl.createShader(type);
    gl.shaderSource(made, source);
    gl.compileShader(made);
    return made;
  }
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER, vertexSource));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER, fragmentSource));
  gl.bindAttribLocation(program, 0, 'a_position');
  gl.bindAttribLocation(program, 1, 'a_texCoord');
  gl.linkProgram(program);
  gl.useProgram(program);
  gl.uniform2f(gl.getUniformLocation(program, 'u_size'), canvas.width, canvas.height);

  // A soft-edged disc, blended as the game's cut-out art is.
  const side = 256;
  const pixels = new Uint8Array(side * side * 4);
  for (let y = 0; y < side; ++y) {
    for (let x = 0; x < side; ++x) {
      const dx = (x + 0.5) / side - 0.5;
      const dy = (y + 0.5) / side - 0.5;
      const edge = Math.min(1, Math.max(0, (0.5 - Math.hypot(dx, dy)) * 20));
      pixels.set([120 + x / 2, 80 + y / 2, 200, Math.round(edge * 255)], (y * side + x) * 4);
    }
  }
  const texture = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, texture);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, side, side, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
  const buffer = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  gl.enableVertexAttribArray(0);
  gl.enableVertexAttribArray(1);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 16, 0);
  gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 16, 8);

  // Squares of one size covering the scene's pixels, spread as the window benchmark's floor.
  function verticesOf(scene) {
    const size = Math.min(Math.max(Math.sqrt(scene.pixels / scene.sprites), 4), canvas.width);
    const roomX = canvas.width - size;
    const roomY = Math.max(canvas.height - size, 0);
    const data = new Float32Array(scene.sprites * 6 * 4);
    for (let sprite = 0; sprite < scene.sprites; ++sprite) {
      const x = ((sprite * 0.6180339887) % 1) * roomX;
      const y = ((sprite * 0.7548776662 + 0.3) % 1) * roomY;
      const corners = [[0, 0], [1, 0], [1, 1], [0, 0], [1, 1], [0, 1]];
      corners.forEach(([u, v], corner) => data.set([x + u * size, y + v * size, u, v], (sprite * 6 + corner) * 4));
    }
    return data;
  }

  const result = { scenes: [], done: false };
  window.floorResult = result;
  let sceneIndex = 0;
  let frame = 0;
  let vertices = verticesOf(scenes[0]);
  let times = [];
  let intervals = [];
  let lastStart = null;
  // The benchmark's WebGL counter, when it watches this page.
  const counter = window.pelmoraGl;
  let before = counter ? counter.snapshot() : null;
  function draw() {
    const start = performance.now();
    if (lastStart !== null && frame > 0) intervals.push(start - lastStart);
    lastStart = start;
    gl.clearColor(1, 0.9, 0.92, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.bufferData(gl.ARRAY_BUFFER, vertices, gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, vertices.length / 4);
    times.push(performance.now() - start);
    if (counter) counter.endFrame();
    if (++frame === framesPerScene) {
      const after = counter ? counter.snapshot() : null;
      const calls = after ? Object.fromEntries(Object.keys(after).map((key) => [key, after[key] - before[key]])) : null;
      result.scenes.push({ name: scenes[sceneIndex].name, times, intervals, calls });
      before = after;
      frame = 0;
      times = [];
      intervals = [];
      if (++sceneIndex === scenes.length) {
        result.done = true;
        return;
      }
      vertices = verticesOf(scenes[sceneIndex]);
    }
    requestAnimationFrame(draw);
  }
  requestAnimationFrame(draw);
})();
