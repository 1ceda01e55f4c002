'use strict';
// Compares screenshots (PNG buffers) pixel by pixel. The PNGs are decoded by the browser itself, in a page
// of their own, so the test needs no image library.
//
// A pixel counts as changed when one of its channels differs by more than kChannelTolerance (the edge
// filter and dithering move single values a little between frames).
const kChannelTolerance = 24;

class PictureAnalyser {
  constructor(page) {
    this.page = page;
  }

  // {width, height, colours: distinct colours at 5 bits a channel, commonest: share of the commonest}
  async Describe(png) {
    return this.page.evaluate(async (base64) => {
      const pixels = await window.decodePng(base64);
      const counts = new Map();
      for (let i = 0; i < pixels.data.length; i += 4) {
        const key = ((pixels.data[i] >> 3) << 10) | ((pixels.data[i + 1] >> 3) << 5) | (pixels.data[i + 2] >> 3);
        counts.set(key, (counts.get(key) || 0) + 1);
      }
      const commonest = Math.max(...counts.values());
      return {
        width: pixels.width,
        height: pixels.height,
        colours: counts.size,
        commonest: commonest / (pixels.width * pixels.height),
      };
    }, png.toString('base64'));
  }

  // The share of the pixels in `region` ({x, y, width, height} in image pixels; the whole picture when
  // absent) that differ between two pictures of the same size.
  async ChangedShare(before, after, region) {
    return this.page.evaluate(async ([a, b, area, tolerance]) => {
      const [first, second] = await Promise.all([window.decodePng(a), window.decodePng(b)]);
      if (first.width !== second.width || first.height !== second.height) return 1;
      const box = area || { x: 0, y: 0, width: first.width, height: first.height };
      const x0 = Math.max(0, Math.floor(box.x));
      const y0 = Math.max(0, Math.floor(box.y));
      const x1 = Math.min(first.width, Math.ceil(box.x + box.width));
      const y1 = Math.min(first.height, Math.ceil(box.y + box.height));
      let changed = 0;
      for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
          const i = (y * first.width + x) * 4;
          for (let c = 0; c < 3; ++c) {
            if (Math.abs(first.data[i + c] - second.data[i + c]) > tolerance) {
              ++changed;
              break;
            }
          }
        }
      }
      const total = Math.max(1, (x1 - x0) * (y1 - y0));
      return changed / total;
    }, [before.toString('base64'), after.toString('base64'), region || null, kChannelTolerance]);
  }
}

async function OpenAnalyser(context) {
  const page = await context.newPage();
  await page.setContent('<title>pictures</title>');
  await page.evaluate(() => {
    window.decodePng = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
  });
  return new PictureAnalyser(page);
}

// What a file's bytes say of it as a PNG: null when it is not one, else its {width, height}.
function PngSize(bytes) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (bytes.length < 33 || !bytes.subarray(0, 8).equals(signature)) return null;
  if (bytes.toString('latin1', 12, 16) !== 'IHDR') return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

module.exports = { OpenAnalyser, PngSize };
