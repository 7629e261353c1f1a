// Loads the game into the page: checks what the browser can do, shows the download's progress,
// and tells the player in Danish when the game cannot run or has ended.
(function () {
  'use strict';
  const loading = document.getElementById('loading');
  const bar = document.getElementById('bar');
  const fill = document.getElementById('fill');
  const statusLine = document.getElementById('status');
  const canvas = document.getElementById('game');
  // The web build writes the size of rundfang.wasm here, so progress can be shown whether or not
  // the server compresses it.
  const wasmBytes = Number(document.documentElement.dataset.wasmBytes || 0);

  function message(text) {
    statusLine.textContent = text;
    bar.style.display = 'none';
    loading.style.display = 'flex';
    canvas.style.display = 'none';
  }

  function webAssemblyWorks() {
    try {
      if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
        return false;
      // The smallest valid module: the magic number and version 1.
      const module = new WebAssembly.Module(Uint8Array.of(0x0, 0x61, 0x73, 0x6d, 0x01, 0x0, 0x0, 0x0));
      return module instanceof WebAssembly.Module;
    } catch (e) {
      return false;
    }
  }

  function webGLWorks() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  if (!webAssemblyWorks()) {
    message('Rundfang kan ikke køre i denne browser, fordi den ikke understøtter WebAssembly. ' +
            'Brug en nyere udgave af Chrome, Edge, Firefox eller Safari.');
    return;
  }
  if (!webGLWorks()) {
    message('Rundfang kan ikke køre i denne browser, fordi WebGL er slået fra eller ikke understøttes. ' +
            'Slå hardwareacceleration til, eller brug en anden browser.');
    return;
  }

  // Counts the bytes of rundfang.wasm as they arrive; the response keeps its type, so the
  // browser still compiles it while it streams in.
  const plainFetch = window.fetch.bind(window);
  window.fetch = function (resource, options) {
    return plainFetch(resource, options).then(function (response) {
      const url = typeof resource === 'string' ? resource : resource.url;
      if (!/rundfang\.wasm$/.test(url) || !response.body || !wasmBytes)
        return response;
      let received = 0;
      const reader = response.body.getReader();
      const counted = new ReadableStream({
        pull(controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) {
              controller.close();
              return;
            }
            received += chunk.value.byteLength;
            fill.style.width = Math.min(100, Math.round(100 * received / wasmBytes)) + '%';
            controller.enqueue(chunk.value);
          });
        }
      });
      return new Response(counted, { status: response.status, statusText: response.statusText,
                                     headers: response.headers });
    });
  };

  const loader = QtLoader({
    canvasElements: [canvas],
    showLoader: function (state) {
      loading.style.display = 'flex';
      canvas.style.display = 'none';
      statusLine.textContent = state === 'Compiling' ? 'Gør spillet klar …' : 'Henter spillet …';
    },
    showError: function (error) {
      console.error(error);
      message('Rundfang kunne ikke hentes. Kontroller forbindelsen, og genindlæs siden.');
    },
    showExit: function () {
      message('Rundfang er lukket. Genindlæs siden for at spille igen.');
    },
    showCanvas: function () {
      loading.style.display = 'none';
      canvas.style.display = 'block';
      window.rundfangStarted = performance.now();
    },
  });
  loader.loadEmscriptenModule('rundfang');
})();
