'use strict';
// The web's JS libraries (platform/ar/web/web_xr.js, platform/os/web/web_os.js) with the C++ that reads
// them, built with em++ into a probe (glue_probe.cpp) and run under node against a stand-in browser:
// a WebXR with sessions and frames the test delivers, navigator.share, and links that record their
// downloads. Run: node --test tests/web/glue/  (needs em++; NODE_PATH=/usr/share/nodejs for Debian's).
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const kRepo = path.resolve(__dirname, '..', '..', '..');
const kBuild = path.join(kRepo, 'build', 'web-glue');

// ArSessionState's numbers.
const State = { Unsupported: 1, CheckingAvailability: 2, Ready: 5, SessionInitializing: 6, SessionTracking: 7 };

function BuildProbe() {
  const include = path.join(kBuild, 'include');
  fs.mkdirSync(include, { recursive: true });
  if (!fs.existsSync(path.join(include, 'glm'))) fs.symlinkSync('/usr/include/glm', path.join(include, 'glm'));
  const output = path.join(kBuild, 'glue_probe.js');
  execFileSync('em++', [
    '-std=c++20', '-O1', '-Wall', '-Wextra', '-Wpedantic', '-Werror', `-I${kRepo}`, '-isystem', include,
    path.join(__dirname, 'glue_probe.cpp'),
    ...['ar/web/web_xr_device.cpp', 'ar/xr_framework.cpp', 'ar/xr_frame_report.cpp']
      .map((file) => path.join(kRepo, 'platform', file)),
    '--js-library', path.join(kRepo, 'platform/ar/web/web_xr.js'),
    '--js-library', path.join(kRepo, 'platform/os/web/web_os.js'),
    '-sENVIRONMENT=node', '-sMODULARIZE', '-sEXPORT_NAME=GlueProbe', '-sEXPORTED_RUNTIME_METHODS=ccall',
    '-o', output,
  ], { stdio: 'inherit', env: { ...process.env, NODE_PATH: process.env.NODE_PATH || '/usr/share/nodejs' } });
  return output;
}

const Settle = () => new Promise((resolve) => setImmediate(resolve));

function Pose(position, orientation = { x: 0, y: 0, z: 0, w: 1 }) {
  return { transform: { position, orientation } };
}

// A WebXR session whose frames the test hands out one by one.
class StandInSession extends EventTarget {
  constructor(features) {
    super();
    this.enabledFeatures = features;
    this.callbacks = [];
    this.ended = false;
  }
  updateRenderState(state) { this.baseLayer = state.baseLayer; }
  requestReferenceSpace(type) { return Promise.resolve({ type }); }
  requestHitTestSource(options) { return Promise.resolve({ space: options.space }); }
  requestAnimationFrame(callback) { this.callbacks.push(callback); }
  // As in a browser, the session's end event comes after the call.
  end() {
    this.ended = true;
    return Promise.resolve().then(() => this.dispatchEvent(new Event('end')));
  }
  // Runs the waiting frame callbacks with a frame that reports these poses and planes.
  Frame({ viewer = null, hit = null, planes = [] }) {
    const frame = {
      session: this,
      getViewerPose: () => viewer,
      getHitTestResults: () => (hit ? [{ getPose: () => hit }] : []),
      detectedPlanes: new Set(planes.map((plane) => plane.plane)),
      getPose: (space) => planes.find((plane) => plane.plane.planeSpace === space).pose,
    };
    const callbacks = this.callbacks.splice(0);
    for (const callback of callbacks) callback(0, frame);
  }
}

class StandInBrowser {
  constructor({ webXr = true, immersiveAr = true, features = ['hit-test'], refuseWithoutTap = false } = {}) {
    this.sessions = [];
    this.downloads = [];
    this.shared = [];
    this.shareAnswer = null;  // null: navigator.share is absent
    this.taps = [];
    const browser = this;
    globalThis.XRWebGLLayer = class { constructor(session, gl) { this.session = session; this.gl = gl; } };
    const xr = {
      isSessionSupported: async (mode) => immersiveAr && mode === 'immersive-ar',
      requestSession: async (mode, options) => {
        assert.equal(mode, 'immersive-ar');
        assert.deepEqual(options.requiredFeatures, ['hit-test']);
        assert.ok(options.optionalFeatures.includes('plane-detection'));
        if (refuseWithoutTap && !browser.tapping) throw Object.assign(new Error('needs a tap'), { name: 'SecurityError' });
        const session = new StandInSession(features);
        browser.sessions.push(session);
        return session;
      },
    };
    const canvas = { getContext: (type) => (type === 'webgl2' ? { makeXRCompatible: async () => {} } : null) };
    Object.defineProperty(globalThis, 'navigator', {
      configurable: true,
      value: {
        xr: webXr ? xr : undefined,
        canShare: (data) => browser.shareAnswer !== null && data.files.every((file) => file instanceof File),
        share: (data) => {
          browser.shared.push(data);
          return browser.shareAnswer();
        },
      },
    });
    globalThis.document = {
      getElementById: (id) => (id === 'stage' ? canvas : null),
      addEventListener: (type, listener, options) => browser.taps.push({ type, listener, options }),
      createElement: () => ({ style: {}, click() { browser.downloads.push({ name: this.download, href: this.href }); }, remove() {} }),
      body: { appendChild() {} },
    };
  }
  Tap() {
    this.tapping = true;
    for (const tap of this.taps.splice(0)) if (tap.type === 'pointerup') tap.listener();
    this.tapping = false;
  }
}

// Each probe instance adds its own process listeners.
process.setMaxListeners(50);
// The page's timers (a download's address is revoked a minute later) must not keep node running.
const kSetTimeout = globalThis.setTimeout;
globalThis.setTimeout = (...args) => kSetTimeout(...args).unref();

let probePath;
test.before(() => { probePath = BuildProbe(); });

async function Probe(browserOptions) {
  const browser = new StandInBrowser(browserOptions);
  delete require.cache[require.resolve(probePath)];
  // The wasm goes in as bytes: this emscripten would fetch() it by its path under node 18 and later.
  const probe = await require(probePath)({ wasmBinary: fs.readFileSync(probePath.replace(/\.js$/, '.wasm')) });
  return { browser, probe };
}

async function Available(probe) {
  assert.equal(probe._ProbeCheckAvailability(), State.CheckingAvailability);
  await Settle();
  return probe._ProbeCheckAvailability();
}

test('availability follows isSessionSupported, and a browser without WebXR answers Unsupported', async () => {
  assert.equal(await Available((await Probe()).probe), State.Ready);
  assert.equal(await Available((await Probe({ immersiveAr: false })).probe), State.Unsupported);
  const { probe } = await Probe({ webXr: false });
  assert.equal(probe._ProbeCheckAvailability(), State.Unsupported, 'no navigator.xr answers in its first frame');
});

test('a running session tracks the viewer and builds a floor from the hits straight ahead', async () => {
  const { browser, probe } = await Probe();
  await Available(probe);
  probe._ProbeDetectPlanes();
  probe._ProbeSetRunning(1);
  for (let i = 0; i < 5; ++i) await Settle();
  assert.equal(browser.sessions.length, 1);
  const session = browser.sessions[0];
  assert.ok(session.baseLayer, 'the session draws into a WebGL layer of the canvas');
  assert.equal(probe._ProbeTrack(), State.SessionInitializing, 'no frame yet');

  // The viewer a quarter turned to the left (looking along −X), a hit on the floor ahead.
  const left = { x: 0, y: Math.SQRT1_2, z: 0, w: Math.SQRT1_2 };
  session.Frame({ viewer: Pose({ x: 0.5, y: 1.4, z: 0 }, left), hit: Pose({ x: -1, y: 0, z: 0 }) });
  assert.equal(probe._ProbeTrack(), State.SessionTracking);
  const camera = [0, 1, 2, 3, 4, 5].map((i) => probe._ProbeCamera(i));
  assert.deepEqual(camera.slice(0, 3).map((v) => +v.toFixed(4)), [0.5, 1.4, 0]);
  assert.deepEqual(camera.slice(3).map((v) => +v.toFixed(4) + 0), [-1, 0, 0], 'the camera looks where the viewer looks');
  assert.equal(probe._ProbePlaneCount(), 1);
  assert.deepEqual([1, 2, 3, 4, 5].map((i) => probe._ProbePlane(0, i)), [-1, 0, 0, 1, 1]);

  session.Frame({ viewer: null });
  assert.equal(probe._ProbeTrack(), State.SessionInitializing, 'tracking lost');

  probe._ProbeSetRunning(0);
  assert.ok(session.ended, 'pausing ends the browser session');
  assert.equal(probe._ProbeTrack(), State.Ready);
  assert.equal(probe._ProbePlaneCount(), 1, 'the floor found stays');
});

test('with plane detection the planes are the sessions horizontal ones, their ids stable', async () => {
  const { browser, probe } = await Probe({ features: ['hit-test', 'plane-detection'] });
  await Available(probe);
  probe._ProbeDetectPlanes();
  probe._ProbeSetRunning(1);
  for (let i = 0; i < 5; ++i) await Settle();
  const session = browser.sessions[0];
  const square = (half) => [{ x: -half, y: 0, z: -half }, { x: half, y: 0, z: -half }, { x: half, y: 0, z: half }, { x: -half, y: 0, z: half }];
  const floor = { plane: { planeSpace: {}, orientation: 'horizontal', polygon: square(1) }, pose: Pose({ x: 0, y: 0, z: -2 }) };
  const wall = { plane: { planeSpace: {}, orientation: 'vertical', polygon: square(1) }, pose: Pose({ x: 0, y: 1, z: -4 }) };
  const table = { plane: { planeSpace: {}, orientation: 'horizontal', polygon: square(0.25) }, pose: Pose({ x: 1, y: 0.7, z: -1 }) };
  const viewer = Pose({ x: 0, y: 1.5, z: 0 });

  session.Frame({ viewer, planes: [floor, wall] });
  probe._ProbeTrack();
  assert.equal(probe._ProbePlaneCount(), 1, 'a wall is not a floor');
  assert.deepEqual([1, 2, 3, 4, 5].map((i) => probe._ProbePlane(0, i)), [0, 0, -2, 2, 2]);
  const floorId = probe._ProbePlane(0, 0);

  session.Frame({ viewer, planes: [table, floor] });
  probe._ProbeTrack();
  assert.equal(probe._ProbePlaneCount(), 2);
  const ids = [0, 1].map((i) => probe._ProbePlane(i, 0));
  assert.ok(ids.includes(floorId), 'the floor keeps its id');
  assert.equal(new Set(ids).size, 2);
});

test('a start the browser refuses for want of a tap is asked again at the next tap', async () => {
  const { browser, probe } = await Probe({ refuseWithoutTap: true });
  await Available(probe);
  probe._ProbeSetRunning(1);
  for (let i = 0; i < 5; ++i) await Settle();
  assert.equal(browser.sessions.length, 0);
  assert.equal(probe._ProbeTrack(), State.SessionInitializing, 'still waiting, not failed');
  browser.Tap();
  for (let i = 0; i < 5; ++i) await Settle();
  assert.equal(browser.sessions.length, 1);
});

test('a session the browser ends leaves the framework Ready, and one ended here reports nothing', async () => {
  const { browser, probe } = await Probe();
  await Available(probe);
  probe._ProbeSetRunning(1);
  for (let i = 0; i < 5; ++i) await Settle();
  await browser.sessions[0].end();
  assert.equal(probe._ProbeTrack(), State.Ready);

  probe._ProbeSetRunning(1);
  for (let i = 0; i < 5; ++i) await Settle();
  assert.equal(browser.sessions.length, 2);
  // Paused and run again at once: the paused session's end comes while the next one starts.
  probe._ProbeSetRunning(0);
  probe._ProbeSetRunning(1);
  for (let i = 0; i < 5; ++i) await Settle();
  assert.equal(browser.sessions.length, 3);
  browser.sessions[2].Frame({ viewer: Pose({ x: 0, y: 1, z: 0 }) });
  assert.equal(probe._ProbeTrack(), State.SessionTracking);
});

test('a share goes through the Web Share API with the file and the text, else it downloads', async () => {
  const cases = [
    { answer: () => Promise.resolve(), shared: 1, downloads: 0 },
    { answer: () => Promise.reject(Object.assign(new Error('closed'), { name: 'AbortError' })), shared: 0, downloads: 0 },
    { answer: null, shared: 1, downloads: 1 },  // no Web Share for files: the download stands in
  ];
  for (const { answer, shared, downloads } of cases) {
    const { browser, probe } = await Probe();
    browser.shareAnswer = answer;
    const number = probe.ccall('ProbeShare', 'number', ['string'], ['#Kelvaro ポーズ']);
    await Settle();
    assert.equal(probe._ProbeShareAnswer(number), shared);
    assert.equal(probe._ProbeShareAnswer(number), -1, 'an answer is given once');
    assert.equal(browser.downloads.length, downloads);
    if (answer) {
      const [data] = browser.shared;
      assert.equal(data.text, '#Kelvaro ポーズ');
      assert.equal(data.files[0].name, '20270102080000.png');
      assert.equal(data.files[0].type, 'image/png');
      assert.deepEqual([...new Uint8Array(await data.files[0].arrayBuffer())].slice(1, 4), [80, 78, 71]);
    }
  }
});

test('a picture added to the album is downloaded under its name', async () => {
  const { browser, probe } = await Probe();
  assert.equal(probe._ProbeDownload(), 1);
  assert.equal(browser.downloads.length, 1);
  assert.equal(browser.downloads[0].name, '20270102080000.png');
  assert.match(browser.downloads[0].href, /^blob:/);
});
