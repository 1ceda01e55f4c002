'use strict';
// Headless Chromium (Debian's, never a downloaded one) with WebGL 2 through ANGLE on SwiftShader, and a
// page in it the size of a phone held upright: 390 × 844 CSS pixels, device pixel ratio 3, touch.
const { chromium } = require('playwright-core');

const kChromiumFlags = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--ignore-gpu-blocklist',
  // A page hidden behind nothing still gets its frames: headless windows count as occluded otherwise.
  '--disable-renderer-backgrounding',
  '--disable-background-timer-throttling',
];

const kPhone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  acceptDownloads: true,
  locale: 'en-US',
};

async function LaunchPhone(executablePath) {
  const browser = await chromium.launch({ executablePath, headless: true, args: kChromiumFlags });
  const context = await browser.newContext(kPhone);
  return { browser, context };
}

module.exports = { LaunchPhone, kPhone };
