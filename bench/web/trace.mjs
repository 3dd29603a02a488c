// How long the page's main thread waits for the GPU process, from a Chromium trace: the union of
// its command-buffer waits on the renderer's main thread, per scene (between the marks the page
// sets as each visit ends) and over the whole play, with the GL calls that waited.

// Chromium's names for a main thread stopped until the GPU process answers.
const waiting = /WaitForGetOffset|WaitForToken|WaitSyncToken|SyncCall/;

// The trace's complete events, from 'X' records and 'B'/'E' pairs alike, per thread.
function intervals(events) {
  const spans = [];
  const open = new Map();
  for (const event of events) {
    const thread = `${event.pid}:${event.tid}`;
    if (event.ph === 'X') {
      spans.push({ thread, name: event.name, start: event.ts, end: event.ts + (event.dur ?? 0) });
    } else if (event.ph === 'B') {
      if (!open.has(thread)) open.set(thread, []);
      open.get(thread).push(event);
    } else if (event.ph === 'E') {
      const begun = open.get(thread)?.pop();
      if (begun) spans.push({ thread, name: begun.name, start: begun.ts, end: event.ts });
    }
  }
  return spans;
}

// Merged [start, end] pairs of the spans, sorted.
function union(spans) {
  const sorted = [...spans].sort((a, b) => a.start - b.start);
  const merged = [];
  for (const span of sorted) {
    const last = merged[merged.length - 1];
    if (last && span.start <= last.end) last.end = Math.max(last.end, span.end);
    else merged.push({ start: span.start, end: span.end });
  }
  return merged;
}

function overlap(merged, start, end) {
  let total = 0;
  for (const span of merged) total += Math.max(0, Math.min(span.end, end) - Math.max(span.start, start));
  return total;
}

// marks: the page's performance marks, 'pelmora-first-frame' and 'pelmora-visit:NAME' at each
// visit's end. Nothing when the trace holds no marks.
export function blockedOnGpu(events, markPrefix = 'pelmora-') {
  const marks = events.filter((event) => typeof event.name === 'string' && event.name.startsWith(markPrefix))
    .sort((a, b) => a.ts - b.ts);
  const start = marks.find((mark) => mark.name === `${markPrefix}first-frame`);
  const visits = marks.filter((mark) => mark.name.startsWith(`${markPrefix}visit:`));
  if (!start || visits.length === 0) return null;
  const mainThread = `${start.pid}:${start.tid}`;
  const spans = intervals(events).filter((span) => span.thread === mainThread);
  const waits = union(spans.filter((span) => waiting.test(span.name)));
  const end = visits[visits.length - 1].ts;

  const perSceneTime = {};
  const perSceneBlocked = {};
  let segmentStart = start.ts;
  for (const visit of visits) {
    const name = visit.name.slice(`${markPrefix}visit:`.length);
    perSceneTime[name] = (perSceneTime[name] ?? 0) + (visit.ts - segmentStart);
    perSceneBlocked[name] = (perSceneBlocked[name] ?? 0) + overlap(waits, segmentStart, visit.ts);
    segmentStart = visit.ts;
  }
  const perScene = Object.fromEntries(Object.keys(perSceneTime).map((name) => [name, perSceneBlocked[name] / perSceneTime[name]]));

  // Each wait under the innermost GL call around it.
  const calls = spans.filter((span) => /^GLES2Implementation::|^GLES2::/.test(span.name));
  const causes = {};
  for (const wait of waits) {
    if (wait.end < start.ts || wait.start > end) continue;
    const around = calls.filter((call) => call.start <= wait.start && call.end >= wait.end)
      .sort((a, b) => (a.end - a.start) - (b.end - b.start))[0];
    const name = around ? around.name : 'outside a GL call';
    causes[name] = (causes[name] ?? 0) + (wait.end - wait.start) / 1e6;
  }
  const seconds = (end - start.ts) / 1e6;
  const blockedSeconds = overlap(waits, start.ts, end) / 1e6;
  return { seconds, blockedSeconds, share: seconds > 0 ? blockedSeconds / seconds : 0, perScene, causes };
}
