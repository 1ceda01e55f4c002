'use strict';
// The page test's own check: on the stand-in page it passes, and with each fault the stand-in can have
// (stand-in.js) it fails at the check that is there for it. Run: node --test tests/web/self-check/
const assert = require('node:assert/strict');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { RunPageTest, Options, kChecks } = require('../run');

const kNames = kChecks.map(([name]) => name);
const kCases = [
  { fault: null, fails: null },
  { fault: 'blank', fails: kNames[0] },
  { fault: 'slot', fails: kNames[1] },
  { fault: 'pose', fails: kNames[2] },
  { fault: 'load', fails: kNames[3] },
  { fault: 'capture', fails: kNames[4] },
];

for (const { fault, fails } of kCases) {
  test(fault ? `the test notices the fault "${fault}"` : 'the test passes on a sound page', async () => {
    const options = Options(['--root', __dirname, '--out', path.join(os.tmpdir(), `kelvaro-self-check-${fault}`)]);
    options.page = fault ? `index.html?fault=${fault}` : '';
    options.loadSeconds = 10;  // the stand-in loads at once
    if (process.env.KELVARO_CHROMIUM) options.chromium = process.env.KELVARO_CHROMIUM;
    assert.equal(await RunPageTest(options), fails);
  });
}
