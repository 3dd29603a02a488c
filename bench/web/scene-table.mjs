// The browser benchmark's per-scene figures: frames grouped by the scene they drew, the WebGL
// calls a frame, the frame times against the floor page's, and the goals met or missed.

const megabytes = (bytes) => bytes / (1024 * 1024);
const fixed = (value, digits) => (Number.isFinite(value) ? value.toFixed(digits) : '-');
const ratio = (value, floor) => (floor > 0 ? fixed(value / floor, 2) : '-');
const verdict = (isMet) => (isMet ? 'met' : 'missed');
const screenPixels = 1080 * 1920;

// Mean, nearest-rank 99th percentile and worst.
export function spread(times) {
  if (times.length === 0) return { mean: 0, p99: 0, worst: 0 };
  const sorted = [...times].sort((a, b) => a - b);
  const rank = Math.max(Math.ceil(0.99 * sorted.length), 1) - 1;
  return { mean: sorted.reduce((sum, time) => sum + time, 0) / sorted.length, p99: sorted[rank], worst: sorted[sorted.length - 1] };
}

// frames: { scene, milliseconds, interval, calls, memory, isFirstOfVisit }, in order.
export function summarise(frames) {
  const order = [];
  const byScene = new Map();
  for (const frame of frames) {
    if (!byScene.has(frame.scene)) {
      byScene.set(frame.scene, []);
      order.push(frame.scene);
    }
    byScene.get(frame.scene).push(frame);
  }
  return order.map((name) => {
    const list = byScene.get(name);
    const sum = (key) => list.reduce((total, frame) => total + frame.calls[key], 0);
    const most = (pick) => list.reduce((largest, frame) => Math.max(largest, pick(frame)), -Infinity);
    const times = spread(list.map((frame) => frame.milliseconds));
    const firsts = list.filter((frame) => frame.isFirstOfVisit);
    const later = list.filter((frame) => !frame.isFirstOfVisit);
    const count = list.length;
    return {
      name,
      visits: firsts.length,
      frames: count,
      ...times,
      first: firsts.reduce((slowest, frame) => Math.max(slowest, frame.milliseconds), 0),
      worstLater: later.reduce((slowest, frame) => Math.max(slowest, frame.milliseconds), 0),
      interval: list.reduce((total, frame) => total + frame.interval, 0) / count,
      draws: sum('draws') / count,
      mostDraws: most((frame) => frame.calls.draws),
      textures: sum('texturesPerFrame') / count,
      mostDrawsOverTextures: most((frame) => frame.calls.draws - frame.calls.texturesPerFrame - 1),
      textureBinds: sum('textureBinds') / count,
      framebufferBinds: sum('framebufferBinds') / count,
      framebufferChecks: sum('framebufferChecks') / count,
      sprites: sum('sprites') / count,
      filledPixels: sum('filledPixels') / count,
      uploaded: megabytes(sum('uploadedBytes')),
      largestUpload: megabytes(most((frame) => frame.calls.uploadedBytes)),
      largestUploadTextures: list.reduce((largest, frame) => (frame.calls.uploadedBytes > largest.bytes ? { bytes: frame.calls.uploadedBytes, textures: frame.calls.uploads } : largest), { bytes: -1, textures: 0 }).textures,
      over33: list.filter((frame) => frame.milliseconds > 33).length,
      read: megabytes(sum('readBytes')),
      peakMemory: megabytes(most((frame) => frame.memory)),
    };
  });
}

// What the floor page draws for each scene: its mean sprites and pixels a frame.
export function floorScenes(summaries) {
  return summaries.map((scene) => `${scene.name}:${Math.max(1, Math.round(scene.sprites))}:${Math.round(scene.filledPixels)}`).join(',');
}

// A scene of the floor page: its turns' spread, its first turn, its mean frame interval.
function floorFigures(scene) {
  const intervals = scene.intervals ?? [];
  return { ...spread(scene.times), first: scene.times[0], calls: scene.calls, frames: scene.times.length,
    interval: intervals.length > 0 ? intervals.reduce((sum, time) => sum + time, 0) / intervals.length : 0 };
}

// floor: the floor page's result, { scenes: [{ name, times, calls }] }; blocked: per scene share.
export function sceneTables(summaries, floor, blocked) {
  const floorOf = new Map((floor?.scenes ?? []).map((scene) => [scene.name, floorFigures(scene)]));
  const lines = [];
  lines.push('### WebGL calls a frame, per scene (means; the most in one frame in brackets)', '',
    '| Scene | Visits | Frames | Draws | Textures drawn from | Draws over textures + 1 (most) | Texture binds | Framebuffer binds | Framebuffer status checks | Sprites | Pixels filled (screens) | Uploaded MB (all) | Largest frame upload MB (textures) | Read back MB |',
    '|---|---|---|---|---|---|---|---|---|---|---|---|---|---|');
  for (const scene of summaries) {
    lines.push(`| ${scene.name} | ${scene.visits} | ${scene.frames} | ${fixed(scene.draws, 1)} (${scene.mostDraws}) | ${fixed(scene.textures, 1)} | ${scene.mostDrawsOverTextures} | ${fixed(scene.textureBinds, 1)} | ${fixed(scene.framebufferBinds, 1)} | ${fixed(scene.framebufferChecks, 1)} | ${fixed(scene.sprites, 1)} | ${fixed(scene.filledPixels / screenPixels, 2)} | ${fixed(scene.uploaded, 1)} | ${fixed(scene.largestUpload, 1)} (${scene.largestUploadTextures}) | ${fixed(scene.read, 1)} |`);
  }
  lines.push('', '### Main-loop turn and memory, per scene, and against the floor page (x floor)', '',
    '| Scene | Mean ms | x floor | p99 ms | x floor | Worst ms | x floor | First frame ms (slowest visit) | First / mean | Worst later / mean | Frames over 33 ms | Frame interval ms | x floor | Peak wasm MB | Main thread blocked on the GPU process |',
    '|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|');
  for (const scene of summaries) {
    const floorScene = floorOf.get(scene.name);
    const against = (value, key) => (floorScene ? ratio(value, floorScene[key]) : '-');
    const share = blocked?.perScene?.[scene.name];
    lines.push(`| ${scene.name} | ${fixed(scene.mean, 2)} | ${against(scene.mean, 'mean')} | ${fixed(scene.p99, 1)} | ${against(scene.p99, 'p99')} | ${fixed(scene.worst, 1)} | ${against(scene.worst, 'worst')} | ${fixed(scene.first, 1)} | ${ratio(scene.first, scene.mean)} | ${ratio(scene.worstLater, scene.mean)} | ${scene.over33} | ${fixed(scene.interval, 1)} | ${against(scene.interval, 'interval')} | ${fixed(scene.peakMemory, 0)} | ${share === undefined ? '-' : `${fixed(100 * share, 0)} %`} |`);
  }
  lines.push('', '### The floor page: the same sprites a frame from one texture, one draw call', '',
    '| Scene | Sprites | Pixels (screens) | Mean ms | p99 ms | Worst ms | First frame ms | Frame interval ms | Draws | Texture binds |',
    '|---|---|---|---|---|---|---|---|---|---|');
  for (const scene of summaries) {
    const floorScene = floorOf.get(scene.name);
    if (!floorScene) continue;
    const perFrame = (key) => (floorScene.calls ? fixed(floorScene.calls[key] / floorScene.frames, 1) : '-');
    lines.push(`| ${scene.name} | ${Math.max(1, Math.round(scene.sprites))} | ${fixed(scene.filledPixels / screenPixels, 2)} | ${fixed(floorScene.mean, 2)} | ${fixed(floorScene.p99, 1)} | ${fixed(floorScene.worst, 1)} | ${fixed(floorScene.first, 1)} | ${fixed(floorScene.interval, 1)} | ${perFrame('draws')} | ${perFrame('textureBinds')} |`);
  }
  return lines.join('\n');
}

// The issue's goals for the browser, from the whole run and its scenes.
export function goalTable({ summaries, floor, overall, blocked, peakMemory }) {
  const floorOf = new Map((floor?.scenes ?? []).map((scene) => [scene.name, floorFigures(scene)]));
  // The game's figure and the floor's for the same scenes, each weighted by the game's frames.
  const weighted = (key) => {
    let game = 0;
    let floorTotal = 0;
    let frames = 0;
    for (const scene of summaries) {
      if (!floorOf.has(scene.name)) continue;
      game += scene[key] * scene.frames;
      floorTotal += floorOf.get(scene.name)[key] * scene.frames;
      frames += scene.frames;
    }
    return frames > 0 ? [game / frames, floorTotal / frames] : [0, 0];
  };
  const [gameMean, floorOverall] = weighted('mean');
  const [gameInterval, floorInterval] = weighted('interval');
  const largest = (pick) => summaries.reduce((best, scene) => (pick(scene) > best.value ? { name: scene.name, value: pick(scene) } : best), { name: '-', value: -Infinity });
  const overTextures = largest((scene) => scene.mostDrawsOverTextures);
  const upload = largest((scene) => scene.largestUpload);
  const first = largest((scene) => (scene.mean > 0 ? scene.first / scene.mean : 0));
  const rows = [
    ['Draws a frame <= textures drawn from + 1 for text, every frame', `most over: ${overTextures.value} (${overTextures.name})`, verdict(overTextures.value <= 0)],
    ['Frame (main-loop turn) mean <= 8 ms', `${fixed(overall.mean, 2)} ms`, verdict(overall.mean <= 8)],
    ['Frame worst <= 33 ms', `${fixed(overall.worst, 1)} ms`, verdict(overall.worst <= 33)],
    ['Game within 1.5 x the floor page: main-loop turn (mean, weighted by frames)', `${fixed(gameMean, 2)} / ${fixed(floorOverall, 2)} ms = ${ratio(gameMean, floorOverall)}`, verdict(floorOverall > 0 && gameMean <= 1.5 * floorOverall)],
    ['Game within 1.5 x the floor page: frame interval (mean, weighted by frames)', `${fixed(gameInterval, 1)} / ${fixed(floorInterval, 1)} ms = ${ratio(gameInterval, floorInterval)}`, verdict(floorInterval > 0 && gameInterval <= 1.5 * floorInterval)],
    ['Main thread blocked on the GPU process < 10 % of the play', blocked ? `${fixed(100 * blocked.share, 1)} % (${fixed(blocked.blockedSeconds, 1)} of ${fixed(blocked.seconds, 1)} s)` : 'no trace', blocked ? verdict(blocked.share < 0.1) : '-'],
    ['No frame uploads more than 4 MB', `${fixed(upload.value, 1)} MB (${upload.name})`, verdict(upload.value <= 4)],
    ['First frame of every scene <= 2 x its mean', `${fixed(first.value, 2)} x (${first.name})`, verdict(first.value <= 2)],
    ['Peak wasm memory <= 160 MB', `${fixed(peakMemory, 0)} MB`, verdict(peakMemory <= 160)],
  ];
  return ['### Goals', '', '| Goal | Figure | |', '|---|---|---|', ...rows.map((row) => `| ${row.join(' | ')} |`)].join('\n');
}
