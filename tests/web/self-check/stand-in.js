'use strict';
// Controls as rectangles in CSS pixels of a 390-wide layout; the "avatar" is a figure whose arms a pose
// raises and whose slot ring follows the current slot; a loaded file adds a second figure.
// ?fault=NAME breaks one thing, for the test's self-check: blank (nothing but one colour is drawn), slot
// (slot taps change nothing), pose (poses change nothing), load (a file never shows), capture (the
// download is no PNG).
(() => {
  const fault = new URLSearchParams(location.search).get('fault');
  const canvas = document.getElementById('stage');
  const gl = canvas.getContext('webgl2');
  const state = { slot: 0, armsUp: false, figures: 1, frames: 0, error: '' };
  const controls = {
    SlotButton0: [20, 20, 50, 50], SlotButton1: [90, 20, 50, 50], LoadButton1: [90, 80, 50, 30],
    LeftPoseButton: [20, 700, 60, 60], PoseMenu: [0, 560, 180, 130], PoseButton01: [20, 600, 60, 60],
    PoseButton02: [100, 600, 60, 60], CameraButton: [300, 700, 60, 60], LoadingPanel: [0, 0, 390, 844],
  };
  // The background is shaded by a GLSL ES 3.0 program, so the page needs WebGL 2 itself.
  const program = gl.createProgram();
  for (const [type, source] of [
    [gl.VERTEX_SHADER, '#version 300 es\nout vec2 p; void main() { p = vec2(gl_VertexID & 1, gl_VertexID >> 1);' +
      ' gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0); }'],
    [gl.FRAGMENT_SHADER, '#version 300 es\nprecision mediump float; in vec2 p; out vec4 color;' +
      ' void main() { color = vec4(0.15 + 0.3 * p.y, 0.2 + 0.2 * p.x, 0.45 - 0.2 * p.y, 1.0); }'],
  ]) {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    gl.attachShader(program, shader);
  }
  gl.linkProgram(program);
  let menuOpen = false;
  let loading = false;
  const shown = (name) => (!name.startsWith('Pose') || menuOpen) && (name !== 'LoadingPanel' || loading);

  function rect(x, y, w, h, color) {
    const scale = canvas.width / canvas.clientWidth;
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x * scale, canvas.height - (y + h) * scale, w * scale, h * scale);
    gl.clearColor(...color, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
  }
  function figure(cx) {
    rect(cx - 20, 300, 40, 160, [0.9, 0.7, 0.6]);
    rect(cx - 15, 250, 30, 40, [0.95, 0.8, 0.7]);
    const armY = state.armsUp ? 200 : 320;
    rect(cx - 60, armY, 30, 100, [0.9, 0.7, 0.6]);
    rect(cx + 30, armY, 30, 100, [0.9, 0.7, 0.6]);
  }
  function draw() {
    canvas.width = canvas.clientWidth * devicePixelRatio;
    canvas.height = canvas.clientHeight * devicePixelRatio;
    gl.disable(gl.SCISSOR_TEST);
    if (fault === 'blank') {
      gl.clearColor(0.2, 0.2, 0.2, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      ++state.frames;
      return;
    }
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.useProgram(program);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    for (let i = 0; i < state.figures; ++i) figure(195 + (i - (state.figures - 1) / 2) * 150);
    for (const [name, [x, y, w, h]] of Object.entries(controls)) {
      if (!shown(name) || name === 'PoseMenu' || name === 'LoadingPanel') continue;
      const current = name === 'SlotButton' + state.slot;
      rect(x, y, w, h, current ? [1, 0.8, 0.2] : [0.8, 0.8, 0.85]);
    }
    ++state.frames;
  }
  function press(name) {
    if (name.startsWith('SlotButton') && fault !== 'slot') state.slot = Number(name.slice(-1));
    if (name === 'LeftPoseButton') menuOpen = !menuOpen;
    if (name === 'PoseButton01' && fault !== 'pose') state.armsUp = false;
    if (name === 'PoseButton02' && fault !== 'pose') state.armsUp = true;
    if (name === 'LoadButton1') loading = true;
    if (name === 'LoadButton1') document.getElementById('avatar-file').click();
    if (name === 'CameraButton') {
      draw();
      canvas.toBlob(png => {
        const blob = fault === 'capture' ? new Blob(['not a picture']) : png;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = '20270102080000.png';
        link.click();
      }, 'image/png');
    }
    draw();
  }
  canvas.addEventListener('pointerup', event => {
    for (const [name, [x, y, w, h]] of Object.entries(controls)) {
      const inside = event.offsetX >= x && event.offsetX < x + w && event.offsetY >= y && event.offsetY < y + h;
      if (inside && shown(name) && name !== 'PoseMenu') return press(name);
    }
  });
  document.getElementById('avatar-file').addEventListener('change', async event => {
    const file = event.target.files[0];
    const magic = new Uint8Array(await file.slice(0, 4).arrayBuffer());
    if (String.fromCharCode(...magic) !== 'glTF') state.error = 'not a VRM file';
    else if (fault !== 'load') ++state.figures;
    loading = false;
    draw();
  });
  window.kelvaro = {
    ready: new Promise(resolve => setTimeout(() => { draw(); resolve(); }, 200)),
    controlRect: name => {
      const r = shown(name) ? controls[name] : undefined;
      return r ? { x: r[0], y: r[1], width: r[2], height: r[3] } : null;
    },
    framesDrawn: () => state.frames,
    lastError: () => state.error,
  };
})();
