// Loads the game into the page: checks what the browser can do, shows the download's progress,
// keeps the page for offline play and the run in the browser's storage, and tells the player when
// the game cannot run, has ended or goes on in another page, in the game's language.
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

  // The page speaks before the game has loaded, so its few texts are kept here, Danish beside
  // English. The choice is the game's: English when the browser's first language is English.
  const TEXTS = {
    da: {
      loading: 'Henter spillet …',
      compiling: 'Gør spillet klar …',
      noWebAssembly: 'Rundfang kan ikke køre i denne browser, fordi den ikke understøtter WebAssembly. ' +
                     'Brug en nyere udgave af Chrome, Edge, Firefox eller Safari.',
      noWebGL: 'Rundfang kan ikke køre i denne browser, fordi WebGL er slået fra eller ikke understøttes. ' +
               'Slå hardwareacceleration til, eller brug en anden browser.',
      failed: 'Rundfang kunne ikke hentes. Kontroller forbindelsen, og genindlæs siden.',
      ended: 'Rundfang er lukket, og spillet er slut: næste gang begynder det forfra, med ny statistik.',
      playAgain: 'Spil igen',
      elsewhere: 'Rundfang spilles nu i et andet vindue, hvor spillet fortsætter, som det står.',
      playHere: 'Spil her',
      textEntry: 'Spillets tekstindtastning',
      description: 'Rundfang: et lille logisk spil. Læg kugler på brættet, så hver række og søjle rummer sit tal.',
    },
    en: {
      loading: 'Loading the game …',
      compiling: 'Getting the game ready …',
      noWebAssembly: 'Rundfang cannot run in this browser, because it does not support WebAssembly. ' +
                     'Use a recent version of Chrome, Edge, Firefox or Safari.',
      noWebGL: 'Rundfang cannot run in this browser, because WebGL is turned off or not supported. ' +
               'Turn on hardware acceleration, or use another browser.',
      failed: 'Rundfang could not be loaded. Check the connection, and reload the page.',
      ended: 'Rundfang has closed, and the run is over: next time it starts afresh, with new statistics.',
      playAgain: 'Play again',
      elsewhere: 'Rundfang is now being played in another window, where the game goes on as it stands.',
      playHere: 'Play here',
      textEntry: "The game's text entry",
      description: 'Rundfang: a small logic puzzle. Place balls on the board so that every row and column holds its number.',
    },
  };
  // A long press (or a right click) opens no menu of the browser's over the game, and Safari's
  // pinch, which touch-action does not stop there, zooms nothing.
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
  // Qt takes a phone keyboard's input from its hidden field one letter per input event, keeping
  // only the last letter of the field. A word the keyboard commits at once (a suggestion, swipe
  // typing) would leave one letter of it, so such an input reaches Qt letter by letter.
  document.addEventListener('input', function (event) {
    const field = event.target;
    if (!event.isTrusted || !(field instanceof HTMLInputElement))
      return;
    const letters = Array.from(field.value);
    if (letters.length < 2)
      return;
    event.stopImmediatePropagation();
    for (const letter of letters) {
      field.value = letter;
      field.dispatchEvent(new InputEvent('input', { data: letter, inputType: 'insertText' }));
    }
  }, true);

  const firstLanguage = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  const language = /^en([-_]|$)/i.test(firstLanguage) ? 'en' : 'da';
  const text = TEXTS[language];
  document.documentElement.lang = language;
  document.querySelector('meta[name="description"]').content = text.description;
  statusLine.textContent = text.loading;

  let running = false;
  let ended = false;

  // A button under a message, which starts the game afresh from what is kept: an installed app has
  // no browser bar to reload with, and the page blocks pull-to-refresh.
  const restart = document.createElement('button');
  restart.id = 'restart';
  restart.style.cssText = 'display: none; margin-top: 18px; min-width: 160px; min-height: 44px; font: inherit; ' +
                          'font-size: 17px; color: #004020; background: #fff; border: 0; border-radius: 6px;';
  restart.addEventListener('click', function () { location.reload(); });
  loading.appendChild(restart);

  // Qt takes the keyboard's input through a hidden field of its own, which says nothing to a
  // screen reader or an audit: it is labelled as the game's text entry once Qt has made it.
  function labelTextEntry(node) {
    if (node instanceof HTMLInputElement && !node.hasAttribute('aria-label'))
      node.setAttribute('aria-label', text.textEntry);
  }
  new MutationObserver(function (changes) {
    for (const change of changes)
      change.addedNodes.forEach(labelTextEntry);
  }).observe(document.body, { childList: true, subtree: true });

  function message(text, button) {
    statusLine.textContent = text;
    bar.style.display = 'none';
    loading.style.display = 'flex';
    canvas.style.display = 'none';
    restart.textContent = button || '';
    restart.style.display = button ? 'block' : 'none';
  }

  // The run, kept in the browser's storage for this page's origin and path (localStorage: written
  // at once and synchronously after every change, so a page that the system ends loses nothing;
  // the entry is small). The game reads it at start and writes and forgets it through
  // window.rundfangStore. The page opened last owns the run: it takes the entry over as it reads
  // it, and a page whose run another page has taken writes nothing more and says so, with a
  // button that takes the run back as it stands.
  const store = (function () {
    const path = location.pathname.replace(/[^/]*$/, '');
    const runKey = 'rundfang-run:' + path;
    const ownerKey = 'rundfang-owner:' + path;
    const page = Date.now().toString(36) + '-' + Math.random().toString(36).slice(2);
    let kept = false;       // the last write went into storage
    let lost = false;       // another page has taken the run over

    function storage() {
      try {
        return window.localStorage;     // throws where storage is blocked
      } catch (e) {
        return null;
      }
    }
    function giveUp() {
      if (lost || ended)
        return;
      lost = true;
      message(text.elsewhere, text.playHere);
    }
    window.addEventListener('storage', function (event) {
      if (event.key === ownerKey && event.newValue !== null && event.newValue !== page)
        giveUp();
    });
    return {
      read: function () {
        const local = storage();
        try {
          const run = local && local.getItem(runKey);
          if (local)
            local.setItem(ownerKey, page);
          return run;
        } catch (e) {
          return null;
        }
      },
      write: function (run) {
        const local = storage();
        kept = false;
        if (lost || !local)
          return false;
        try {
          const owner = local.getItem(ownerKey);
          if (owner !== null && owner !== page) {
            giveUp();
            return false;
          }
          local.setItem(ownerKey, page);
          local.setItem(runKey, run);
          kept = true;
        } catch (e) {
          console.warn('Rundfang cannot keep the game in this browser:', e);
        }
        return kept;
      },
      forget: function () {
        const local = storage();
        kept = false;
        try {
          if (local && local.getItem(ownerKey) === page) {
            local.removeItem(runKey);
            local.removeItem(ownerKey);
          }
        } catch (e) {
          console.warn('Rundfang could not forget the game:', e);
        }
      },
      // Nothing would be lost by leaving: the run is in storage, or in the page that took it.
      safe: function () { return kept || lost; },
    };
  })();
  window.rundfangStore = store;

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

  if (!webAssemblyWorks()) {
    message(text.noWebAssembly);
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

  // The worker keeps this build for offline play; a newer build it finds waits until no page of
  // this one is open (rundfang-worker.js).
  function keepForOffline() {
    if (!navigator.serviceWorker)    // none outside a secure context
      return;
    navigator.serviceWorker.register('rundfang-worker.js', { updateViaCache: 'none' }).catch(function (error) {
      console.warn('Rundfang will not start offline:', error);
    });
  }

  // Qt reads the pixel ratio again only on a resize: a move to a finer screen, or a zoom that
  // keeps the page's size, must tell it as well.
  function watchPixelRatio() {
    window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener('change', function () {
      if (running && !ended)
        loader.resizeCanvasElement(canvas);
      watchPixelRatio();
    }, { once: true });
  }

  // Where the run could not be kept, leaving the page throws a puzzle or a design in progress
  // away, so the browser asks first.
  window.addEventListener('beforeunload', function (event) {
    const module = running && !ended && !store.safe() && loader.module();
    if (module && typeof module.puzzleInProgress === 'function' && module.puzzleInProgress()) {
      event.preventDefault();
      event.returnValue = true;      // browsers from before preventDefault() asked for a value
    }
  });

  window.addEventListener('rundfang-drawn', function () {
    if (!ended)
      loading.style.display = 'none';
  });

  // The game has closed its main window ("Afslut", Ja) and forgotten the run: the program stays
  // loaded but shows nothing more.
  window.addEventListener('rundfang-closed', function () {
    ended = true;
    message(text.ended, text.playAgain);
  });

  const loader = QtLoader({
    canvasElements: [canvas],
    showLoader: function (state) {
      loading.style.display = 'flex';
      canvas.style.display = 'none';
      statusLine.textContent = state === 'Compiling' ? text.compiling : text.loading;
    },
    showError: function (error) {
      console.error(error);
      message(text.failed);
    },
    showExit: function () {
      ended = true;
      message(text.ended, text.playAgain);
    },
    // The canvas takes its place under the loading screen, which stays until the game has drawn
    // its first frame ("rundfang-drawn").
    showCanvas: function () {
      statusLine.textContent = text.compiling;
      canvas.style.display = 'block';
      running = true;
      window.rundfangStarted = performance.now();
      watchPixelRatio();
      keepForOffline();
    },
  });
  // Qt's loader has tried WebGL as Qt will use it; a WebGL context costs milliseconds, so the
  // page makes no probe of its own.
  if (!loader.webGLSupported) {
    message(text.noWebGL);
    return;
  }
  loader.loadEmscriptenModule('rundfang');
})();
