// The page's side of the WebXR AR framework (web_xr_device.cpp), as an emscripten JS library: asks the
// browser for 'immersive-ar', runs the session with 'hit-test' (and 'plane-detection' where offered),
// and packs each XR frame into floats in the layout platform/ar/xr_frame_report.h reads.
//
// A session needs a user's gesture: when the browser refuses one for want of it, the start waits for the
// next tap on the page and asks again there. The session draws into the page's WebGL canvas (#stage).
mergeInto(LibraryManager.library, {
  $KelvaroXr: {
    support: -1,    // -1 not known yet, 0 no, 1 immersive-ar is offered
    wanted: false,  // the framework asked for a session and has not ended it
    starting: false,
    session: null,
    space: null,
    hitSource: null,
    events: [],     // 1 started, 2 started with plane detection, 3 failed, 4 ended by the browser
    frame: null,    // the latest packed frame, until taken
    planeIds: null, // XRPlane -> number, stable while tracked
    nextPlaneId: 1,

    query: function() {
      var xr = typeof navigator !== 'undefined' ? navigator.xr : undefined;
      if (!xr || typeof xr.isSessionSupported !== 'function') {
        KelvaroXr.support = 0;
        return;
      }
      xr.isSessionSupported('immersive-ar').then(function(offered) {
        KelvaroXr.support = offered ? 1 : 0;
      }, function() {
        KelvaroXr.support = 0;
      });
    },

    start: function() {
      var self = KelvaroXr;
      self.wanted = true;
      if (self.session || self.starting) return;
      self.starting = true;
      navigator.xr.requestSession('immersive-ar', {
        requiredFeatures: ['hit-test'],
        optionalFeatures: ['plane-detection', 'local-floor'],
      }).then(function(session) {
        return self.begin(session);
      }).catch(function(error) {
        self.starting = false;
        if (!self.wanted) return;
        var wantsGesture = error && (error.name === 'SecurityError' || error.name === 'NotAllowedError');
        if (wantsGesture && typeof document !== 'undefined') {
          document.addEventListener('pointerup', function() {
            if (self.wanted) self.start();
          }, {once: true, capture: true});
          return;
        }
        console.warn('AR: no session: ' + (error && error.message));
        self.wanted = false;
        self.events.push(3);
      });
    },

    begin: function(session) {
      var self = KelvaroXr;
      self.starting = false;
      if (!self.wanted) {
        session.end();
        return;
      }
      self.session = session;
      self.planeIds = new Map();
      session.addEventListener('end', function() {
        if (session.kelvaroEndedHere) return;
        if (self.session === session) self.session = null;
        self.wanted = false;
        self.events.push(4);
      });
      var canvas = document.getElementById('stage');
      var gl = canvas.getContext('webgl2');
      var compatible = gl.makeXRCompatible ? gl.makeXRCompatible() : Promise.resolve();
      return compatible.then(function() {
        session.updateRenderState({baseLayer: new XRWebGLLayer(session, gl)});
        return session.requestReferenceSpace('local-floor').catch(function() {
          return session.requestReferenceSpace('local');
        });
      }).then(function(space) {
        self.space = space;
        return session.requestReferenceSpace('viewer');
      }).then(function(viewer) {
        return session.requestHitTestSource({space: viewer});
      }).then(function(source) {
        self.hitSource = source;
        // Browsers without enabledFeatures grant plane detection where their frames report planes.
        var planes = session.enabledFeatures ? session.enabledFeatures.indexOf('plane-detection') >= 0
                                             : typeof XRFrame !== 'undefined' && 'detectedPlanes' in XRFrame.prototype;
        self.events.push(planes ? 2 : 1);
        session.requestAnimationFrame(self.onFrame);
      }).catch(function(error) {
        console.warn('AR: the session could not start: ' + (error && error.message));
        self.end();
        self.events.push(3);
      });
    },

    end: function() {
      var self = KelvaroXr;
      self.wanted = false;
      var session = self.session;
      self.session = null;
      self.frame = null;
      if (session) {
        session.kelvaroEndedHere = true;
        session.end().catch(function() {});
      }
    },

    pushPose: function(out, pose) {
      if (!pose) {
        out.push(0, 0, 0, 0, 0, 0, 0, 0);
        return;
      }
      var p = pose.transform.position, q = pose.transform.orientation;
      out.push(1, p.x, p.y, p.z, q.x, q.y, q.z, q.w);
    },

    onFrame: function(time, frame) {
      var self = KelvaroXr;
      var session = frame.session;
      if (session !== self.session) return;
      session.requestAnimationFrame(self.onFrame);
      var out = [];
      self.pushPose(out, frame.getViewerPose(self.space));
      var hits = self.hitSource ? frame.getHitTestResults(self.hitSource) : [];
      self.pushPose(out, hits.length > 0 ? hits[0].getPose(self.space) : null);
      var planes = [];
      if (frame.detectedPlanes) {
        frame.detectedPlanes.forEach(function(plane) {
          var pose = frame.getPose(plane.planeSpace, self.space);
          if (pose) planes.push([plane, pose]);
        });
      }
      out.push(planes.length);
      for (var i = 0; i < planes.length; ++i) {
        var plane = planes[i][0], t = planes[i][1].transform;
        if (!self.planeIds.has(plane)) self.planeIds.set(plane, self.nextPlaneId++);
        out.push(self.planeIds.get(plane), plane.orientation === 'horizontal' ? 1 : 0,
                 t.position.x, t.position.y, t.position.z,
                 t.orientation.x, t.orientation.y, t.orientation.z, t.orientation.w,
                 plane.polygon.length);
        for (var j = 0; j < plane.polygon.length; ++j) out.push(plane.polygon[j].x, plane.polygon[j].z);
      }
      self.frame = out;
    },
  },

  kelvaro_xr_query_support__deps: ['$KelvaroXr'],
  kelvaro_xr_query_support: function() {
    KelvaroXr.query();
  },

  kelvaro_xr_support__deps: ['$KelvaroXr'],
  kelvaro_xr_support: function() {
    return KelvaroXr.support;
  },

  kelvaro_xr_start_session__deps: ['$KelvaroXr'],
  kelvaro_xr_start_session: function() {
    KelvaroXr.start();
  },

  kelvaro_xr_end_session__deps: ['$KelvaroXr'],
  kelvaro_xr_end_session: function() {
    KelvaroXr.end();
  },

  kelvaro_xr_take_event__deps: ['$KelvaroXr'],
  kelvaro_xr_take_event: function() {
    return KelvaroXr.events.length > 0 ? KelvaroXr.events.shift() : 0;
  },

  // Copies the latest frame into out[0 .. capacity) and forgets it; -1 when there is none. A frame that
  // does not fit stays and its length is returned, so that the caller can ask again with room for it.
  kelvaro_xr_take_frame__deps: ['$KelvaroXr'],
  kelvaro_xr_take_frame: function(out, capacity) {
    var frame = KelvaroXr.frame;
    if (!frame) return -1;
    if (frame.length > capacity) return frame.length;
    HEAPF32.set(frame, out >> 2);
    KelvaroXr.frame = null;
    return frame.length;
  },
});
