// Reads the 8-bit RGB and RGBA PNGs the browser and the game write, into { width, height,
// channels, pixel(x, y) -> [r, g, b] }; anything else is refused.
import { inflateSync } from 'node:zlib';

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

export function decodePng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8;
  let header;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9],
        interlace: body[12] };
    }
    if (type === 'IDAT') data.push(body);
    offset += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[header?.colour];
  if (!channels || header.depth !== 8 || header.interlace !== 0) throw new Error('not an 8-bit RGB(A) PNG');
  const { width, height } = header;
  const stride = width * channels;
  const rows = inflateSync(Buffer.concat(data));
  if (rows.length !== height * (1 + stride)) throw new Error('image data of the wrong size');
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y += 1) {
    const filter = rows[y * (1 + stride)];
    const source = y * (1 + stride) + 1;
    const target = y * stride;
    for (let i = 0; i < stride; i += 1) {
      const left = i >= channels ? pixels[target + i - channels] : 0;
      const up = y > 0 ? pixels[target - stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? pixels[target - stride + i - channels] : 0;
      const raw = rows[source + i];
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predicted === undefined) throw new Error(`unknown row filter ${filter}`);
      pixels[target + i] = (raw + predicted) & 0xff;
    }
  }
  const pixel = (x, y) => {
    const at = y * stride + x * channels;
    return [pixels[at], pixels[at + 1], pixels[at + 2]];
  };
  return { width, height, channels, pixel };
}
