'use strict';
// The test of the web build's page: serves the built folder, opens it on a phone-sized headless Chromium
// and uses it as a person would, by touch on the canvas, checking what the picture shows:
//   the built-in avatar appears; a tap on a slot button and a pose chosen from the pose menu change the
//   picture; a VRM file chosen through the file input loads; the camera button's capture arrives as a PNG
//   download.
// Screenshots go to the output folder. Exits 0 when every check passed, 1 when one failed (the first
// failure ends the run, since later checks stand on earlier ones), 2 when it cannot run.
// self-check/ holds a stand-in page with the same contract, on which self-check/self_check_test.js shows
// that each check notices the fault it is there for.
//
//   node run.js [--root build/web] [--out build/web-test] [--avatar assets/avatars/builtin.vrm]
//               [--chromium /usr/bin/chromium] [--page index.html?query] [--loadSeconds 300]
const fs = require('fs');
const path = require('path');
const { Serve } = require('./static_server');
const { LaunchPhone, kPhone } = require('./phone_page');
const { OpenAnalyser, PngSize } = require('./pictures');

const kRepo = path.resolve(__dirname, '..', '..');

function Options(argv) {
  const options = {
    root: path.join(kRepo, 'build/web'),
    out: path.join(kRepo, 'build/web-test'),
    avatar: path.join(kRepo, 'assets/avatars/builtin.vrm'),
    chromium: '/usr/bin/chromium',
    page: '',  // the address under the served folder
    loadSeconds: 300,  // how long an import may take (SwiftShader draws slowly)
  };
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!(name in options) || i + 1 >= argv.length) throw new Error(`unknown or incomplete option ${argv[i]}`);
    options[name] = name === 'page' ? argv[i + 1] : name === 'loadSeconds' ? Number(argv[i + 1]) : path.resolve(argv[i + 1]);
  }
  return options;
}

class CheckFailed extends Error {}

function Expect(condition, message) {
  if (!condition) throw new CheckFailed(message);
}

const Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page as the test uses it: taps on named controls, screenshots, waits for a still picture.
class App {
  constructor(page, analyser, out) {
    this.page = page;
    this.analyser = analyser;
    this.out = out;
    this.dpr = kPhone.deviceScaleFactor;
  }

  // The control's rectangle in CSS pixels of the page, or null when the app does not show it.
  async Rect(name) {
    return this.page.evaluate((control) => {
      const rect = window.kelvaro.controlRect(control);
      if (!rect) return null;
      const canvas = document.getElementById('stage').getBoundingClientRect();
      return { x: canvas.left + rect.x, y: canvas.top + rect.y, width: rect.width, height: rect.height };
    }, name);
  }

  async Tap(name) {
    const rect = await this.Rect(name);
    Expect(rect && rect.width > 0 && rect.height > 0, `the control ${name} is not shown`);
    const frames = await this.FramesDrawn();
    await this.page.touchscreen.tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
    // A tap is handled in the app's next frames; wait until it has drawn one after it.
    await this.page.waitForFunction((before) => window.kelvaro.framesDrawn() > before, frames, { timeout: 15000 })
      .catch(() => {});
    return rect;
  }

  FramesDrawn() {
    return this.page.evaluate(() => window.kelvaro.framesDrawn());
  }

  LastError() {
    return this.page.evaluate(() => window.kelvaro.lastError());
  }

  Shot() {
    return this.page.screenshot({ type: 'png' });
  }

  Save(name, png) {
    fs.writeFileSync(path.join(this.out, name), png);
  }

  // Screenshots until two in a row, half a second apart, barely differ (a blink may still run): what a
  // finished transition shows. Gives the last one.
  async StillShot(timeoutMs = 20000) {
    let last = await this.Shot();
    const end = Date.now() + timeoutMs;
    while (Date.now() < end) {
      await Sleep(500);
      const next = await this.Shot();
      if ((await this.analyser.ChangedShare(last, next)) < 0.002) return next;
      last = next;
    }
    return last;
  }

  // A CSS-pixel rectangle as image pixels, grown by `grow` of its size on every side.
  Pixels(rect, grow = 0) {
    return {
      x: (rect.x - rect.width * grow) * this.dpr,
      y: (rect.y - rect.height * grow) * this.dpr,
      width: rect.width * (1 + 2 * grow) * this.dpr,
      height: rect.height * (1 + 2 * grow) * this.dpr,
    };
  }
}

const kChecks = [
  ['the page starts and shows the built-in avatar', async (app, state) => {
    const ready = await app.page.evaluate(() => window.kelvaro.ready.then(() => true));
    Expect(ready, 'window.kelvaro.ready did not resolve');
    Expect((await app.LastError()) === '', `the app reports: ${await app.LastError()}`);
    Expect((await app.FramesDrawn()) > 0, 'no frame was drawn');
    state.ready = await app.StillShot();
    app.Save('ready.png', state.ready);
    const picture = await app.analyser.Describe(state.ready);
    Expect(picture.width === kPhone.viewport.width * app.dpr && picture.height === kPhone.viewport.height * app.dpr,
      `the screenshot is ${picture.width}×${picture.height}, not the phone's size`);
    // An empty or one-coloured canvas has a handful of colours; a shaded avatar under the interface has
    // hundreds.
    Expect(picture.commonest < 0.95 && picture.colours >= 64,
      `the picture looks blank: ${picture.colours} colours, the commonest covers ${(picture.commonest * 100).toFixed(1)}%`);
  }],

  ['a tap on a slot button changes the picture', async (app, state) => {
    const before = state.ready;
    const other = await app.Tap('SlotButton1');
    const after = await app.StillShot();
    app.Save('slot.png', after);
    const near = await app.analyser.ChangedShare(before, after, app.Pixels(other, 0.5));
    Expect(near > 0.02, `around SlotButton1 only ${(near * 100).toFixed(2)}% of the pixels changed`);
  }],

  ['a pose chosen in the pose menu changes the avatar', async (app) => {
    // The built-in avatar's slot; its button also shows the pose buttons again, which hide when idle.
    await app.Tap('SlotButton0');
    await app.Tap('LeftPoseButton');
    await app.StillShot();
    await app.Tap('PoseButton01');
    const first = await app.StillShot();
    await app.Tap('PoseButton02');
    const second = await app.StillShot();
    app.Save('pose-menu.png', second);
    // Beside the menu only the avatar can differ between the two poses: the wider side of the stage.
    const menu = await app.Rect('PoseMenu');
    const { width, height } = kPhone.viewport;
    const left = menu ? Math.max(0, menu.x) : 0;
    const right = menu ? Math.min(width, menu.x + menu.width) : 0;
    const stage = app.Pixels(left >= width - right ? { x: 0, y: 0, width: left, height }
                                                   : { x: right, y: 0, width: width - right, height });
    Expect(stage.width >= width * 0.25 * app.dpr, 'the pose menu covers the stage');
    const changed = await app.analyser.ChangedShare(first, second, stage);
    Expect(changed > 0.005, `choosing another pose changed only ${(changed * 100).toFixed(2)}% of the stage`);
    await app.Tap('LeftPoseButton');
    app.Save('pose.png', await app.StillShot());
  }],

  ['a VRM file chosen through the file input loads', async (app, state, options) => {
    const before = await app.StillShot();
    const chooser = app.page.waitForEvent('filechooser', { timeout: 10000 }).catch(() => null);
    await app.Tap('LoadButton1');
    const opened = await chooser;
    // The app opens the picker itself; where the browser would not show it, the file goes on the input.
    if (opened) await opened.setFiles(options.avatar);
    else await app.page.setInputFiles('#avatar-file', options.avatar);
    // Loaded: the loading panel has gone and the picture shows something new (a second avatar).
    let changed = 0;
    let after = null;
    for (const end = Date.now() + options.loadSeconds * 1000; Date.now() < end;) {
      Expect((await app.LastError()) === '', `the import failed: ${await app.LastError()}`);
      if ((await app.Rect('LoadingPanel')) === null) {
        after = await app.StillShot();
        changed = await app.analyser.ChangedShare(before, after);
        if (changed > 0.005) break;
      }
      await Sleep(500);
    }
    if (after) app.Save('loaded.png', after);
    Expect(changed > 0.005, `after the import only ${(changed * 100).toFixed(2)}% of the picture changed`);
  }],

  ['the camera button\'s capture arrives as a PNG download', async (app) => {
    const download = app.page.waitForEvent('download', { timeout: 120000 });
    await app.Tap('CameraButton');
    const file = await download;
    const name = file.suggestedFilename();
    const saved = path.join(app.out, 'capture.png');
    await file.saveAs(saved);
    Expect(/^\d{14}(-\d+)?\.png$/.test(name), `the download is named "${name}", not like a picture of the app`);
    const size = PngSize(fs.readFileSync(saved));
    Expect(size !== null, 'the download is not a PNG');
    const aspect = kPhone.viewport.width / kPhone.viewport.height;
    Expect(Math.abs(size.width / size.height - aspect) < 0.02,
      `the capture is ${size.width}×${size.height}, not the page's shape`);
    console.log(`  capture ${name}: ${size.width}×${size.height}`);
  }],
];

// Runs the checks on the page under options.root; resolves to the name of the check that failed (or
// 'uncaught exceptions'), null when all passed.
async function RunPageTest(options) {
  fs.mkdirSync(options.out, { recursive: true });
  const { server, url } = await Serve(options.root);
  const { browser, context } = await LaunchPhone(options.chromium);
  const problems = [];
  let failed = null;
  try {
    const analyser = await OpenAnalyser(context);
    const page = await context.newPage();
    page.on('pageerror', (error) => problems.push(`uncaught in the page: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.setDefaultTimeout(180000);
    await page.goto(url + options.page);
    await page.waitForFunction(() => window.kelvaro !== undefined, null, { timeout: 60000 });
    const app = new App(page, analyser, options.out);
    const state = {};
    for (const [name, check] of kChecks) {
      const started = Date.now();
      try {
        await check(app, state, options);
        console.log(`PASS ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
      } catch (error) {
        console.log(`FAIL ${name}: ${error instanceof CheckFailed ? error.message : error.stack}`);
        await page.screenshot({ path: path.join(options.out, 'failed.png') }).catch(() => {});
        failed = name;
        break;
      }
    }
    const uncaught = problems.filter((problem) => problem.startsWith('uncaught'));
    for (const problem of problems) console.log(`  ${problem}`);
    if (uncaught.length > 0) {
      console.log('FAIL the page threw exceptions');
      failed = failed || 'uncaught exceptions';
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`web test: ${failed ? 'failed' : 'passed'}; screenshots in ${options.out}`);
  return failed;
}

async function Main() {
  const options = Options(process.argv.slice(2));
  if (!fs.existsSync(path.join(options.root, 'index.html'))) {
    console.error(`web test: no page at ${options.root}/index.html`);
    return 2;
  }
  return (await RunPageTest(options)) === null ? 0 : 1;
}

module.exports = { RunPageTest, Options, kChecks };

if (require.main === module) {
  Main().then((code) => process.exit(code), (error) => {
    console.error(`web test: ${error.stack}`);
    process.exit(2);
  });
}
