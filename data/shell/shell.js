// The main window of the game in the browser. It only draws: every rule runs in the program,
// which drives this page through the event stream and hears about clicks through POST /ui.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const PANES = ['wb', 'wb2', 'wb3', 'wb1'];

  // The address carried the access token once; the cookie holds it from now on.
  if (location.search) history.replaceState(null, '', '/');

  const state = {
    windows: [],      // open windows of the game, in the order they opened
    boxes: [],        // waiting boxes and choosers, oldest first
    answering: new Set(),
    tray: false,
    ownWindow: false, // the game's own application window, not a tab
    askOnLeave: false, // closing now would lose unsaved play (no auto-save)
    ended: false,     // the game closed, another tab plays, or the program restarted
  };

  // --- talking to the program ------------------------------------------------------------

  function post(path, body) {
    return fetch(path, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      credentials: 'same-origin',
      body: JSON.stringify(body),
    });
  }
  function ui(action, fields) {
    return post('/ui', Object.assign({ action }, fields || {})).catch(() => {});
  }

  let source = null;
  function connect() {
    if (source) source.close();
    source = new EventSource('/events');
    source.onopen = () => { if (!state.ended) hideNotice(); };
    source.onmessage = (e) => {
      let ev;
      try { ev = JSON.parse(e.data); } catch (_) { return; }
      handle(ev);
    };
    source.onerror = () => {
      if (state.ended) return;
      if (source.readyState === EventSource.CLOSED) {
        // Refused outright: find out whether the program still knows this tab.
        fetch('/ping', { credentials: 'same-origin' }).then((r) => {
          if (r.status === 403) restarted();
          else setTimeout(connect, 2000);
        }, () => { lost(); setTimeout(connect, 2000); });
      } else {
        lost();
      }
    };
  }

  function handle(ev) {
    switch (ev.type) {
      case 'caption': document.title = ev.text || 'Ристград'; break;
      case 'navigate': navigatePane(ev.pane, ev.url); break;
      case 'append': appendToPane(ev); break;
      case 'box':
      case 'choose': addBox(ev); break;
      case 'boxclose': removeBox(ev.id); break;
      case 'window': setWindow(ev); break;
      case 'menu': setMenu(ev); break;
      case 'tray': setTray(!!ev.shown); break;
      case 'desk': setDesk(ev); break;
      case 'raise': window.focus(); break;
      case 'open': openDocument(ev.url); break;
      case 'close': ended(); break;
      case 'replaced': replaced(); break;
      default: break;
    }
  }

  function navigatePane(pane, url) {
    if (!PANES.includes(pane) || typeof url !== 'string' || !url.startsWith('/p/')) return;
    const frame = $(pane);
    try {
      frame.contentWindow.location.replace(url);
    } catch (_) {
      frame.src = url;
    }
  }

  // Entries the program added to a pane's growing page (the chat's log). The open page adds
  // them itself; a page still loading gets them when it has loaded, and skips those it was
  // already drawn with, so the last ones are kept for it.
  const added = {};
  const KEPT_ADDITIONS = 200;
  function appendToPane(ev) {
    if (!PANES.includes(ev.pane) || typeof ev.html !== 'string') return;
    const list = added[ev.pane] || (added[ev.pane] = []);
    list.push(ev);
    if (list.length > KEPT_ADDITIONS) list.shift();
    deliverAdditions(ev.pane, [ev]);
  }
  function deliverAdditions(pane, list) {
    let win = null;
    try {
      win = $(pane).contentWindow;
      if (!win || win.document.readyState === 'loading' || typeof win.paneGrow !== 'function') return;
    } catch (_) { return; }
    for (const ev of list) win.paneGrow(ev.from, ev.to, ev.html);
  }
  for (const name of PANES) {
    $(name).addEventListener('load', () => deliverAdditions(name, added[name] || []));
  }

  // --- menu bar --------------------------------------------------------------------------

  const menubar = $('menubar');
  let openMenu = null;

  function closeMenus() {
    for (const m of menubar.querySelectorAll('.open')) m.classList.remove('open');
    openMenu = null;
  }
  function showMenu(menu) {
    closeMenus();
    menu.classList.add('open');
    openMenu = menu;
  }

  for (const menu of menubar.querySelectorAll('.menu')) {
    const title = menu.querySelector('.menu-title');
    title.addEventListener('mousedown', (e) => {
      e.preventDefault();
      // Keys go to the menu bar from now on, not to a pane.
      title.focus({ preventScroll: true });
      if (openMenu === menu) closeMenus(); else showMenu(menu);
    });
    title.addEventListener('mouseenter', () => { if (openMenu && openMenu !== menu) showMenu(menu); });
  }
  for (const sub of menubar.querySelectorAll('.submenu')) {
    sub.addEventListener('mouseenter', () => sub.classList.add('open'));
    sub.addEventListener('mouseleave', () => sub.classList.remove('open'));
    sub.addEventListener('click', (e) => { if (e.target === sub) sub.classList.add('open'); });
  }
  for (const item of menubar.querySelectorAll('.item[data-action]')) {
    item.addEventListener('click', (e) => {
      e.stopPropagation();
      closeMenus();
      ui('menu.' + item.dataset.action);
    });
  }
  document.addEventListener('mousedown', (e) => { if (openMenu && !menubar.contains(e.target)) closeMenus(); });
  // A click into a pane moves the focus into its frame, or happens inside it.
  window.addEventListener('blur', closeMenus);
  for (const name of PANES) {
    $(name).addEventListener('load', () => {
      try {
        const doc = $(name).contentDocument;
        doc.addEventListener('mousedown', closeMenus);
        doc.addEventListener('keydown', (e) => { if (e.key === 'Escape') closeMenus(); });
      } catch (_) { /* a document of no concern */ }
    });
  }
  document.addEventListener('keydown', (e) => {
    if (!openMenu) return;
    if (e.key === 'Escape') { closeMenus(); return; }
    const sub = openMenu.querySelector('.submenu.open');
    if (sub) {
      const item = sub.querySelector(`.item[data-key="${CSS.escape(e.key.toLowerCase())}"]`);
      if (item) { e.preventDefault(); item.click(); }
    }
  });

  $('close-game').addEventListener('click', () => ui('window.close'));

  function setMenu(ev) {
    document.body.classList.toggle('file-hidden', ev.file === false);
    const classic = ev.style === 'classic';
    document.body.classList.toggle('style-9x', classic);
    document.body.classList.toggle('style-xp', !classic);
  }

  // --- splitters -------------------------------------------------------------------------

  function splitter(el, axis, apply) {
    el.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      el.setPointerCapture(e.pointerId);
      const start = axis === 'rows' ? e.clientY : e.clientX;
      const begin = apply(null);
      document.body.classList.add('dragging', axis);
      const move = (m) => apply(begin + (axis === 'rows' ? m.clientY : m.clientX) - start);
      const up = () => {
        el.removeEventListener('pointermove', move);
        el.removeEventListener('pointerup', up);
        el.removeEventListener('pointercancel', up);
        document.body.classList.remove('dragging', axis);
      };
      el.addEventListener('pointermove', move);
      el.addEventListener('pointerup', up);
      el.addEventListener('pointercancel', up);
    });
  }
  // Each returns the current size when called with null.
  splitter($('split-main'), 'rows', (h) => {
    const wb = $('wb');
    if (h === null) return wb.getBoundingClientRect().height;
    const room = $('main').clientHeight - 24 - 3 - 33;
    wb.style.height = Math.max(40, Math.min(room, h)) + 'px';
    return h;
  });
  splitter($('split-side'), 'cols', (w) => {
    const wb2 = $('wb2');
    if (w === null) return wb2.getBoundingClientRect().width;
    const room = $('lower').clientWidth - 3;
    wb2.style.width = Math.max(0, Math.min(room, w)) + 'px';
    return w;
  });

  // --- the game's windows ----------------------------------------------------------------

  const windowEls = {};
  for (const el of document.querySelectorAll('[data-window]')) windowEls[el.dataset.window] = el;

  for (const el of document.querySelectorAll('[data-ui]')) {
    const fire = () => {
      const action = el.dataset.ui;
      if (action === 'vhod.enter') ui(action, { name: $('vhod-name').value });
      else if (action === 'regpl.create') ui(action, { name: $('regpl-name').value });
      else ui(action);
    };
    el.addEventListener('click', fire);
    el.addEventListener('keydown', (e) => {
      if (el.tagName === 'IMG' && (e.key === 'Enter' || e.key === ' ')) { e.preventDefault(); fire(); }
    });
  }
  $('vhod-name').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') ui('vhod.enter', { name: $('vhod-name').value });
  });
  // The creation window's name field empties itself on every click.
  $('regpl-name').addEventListener('click', (e) => { e.target.value = ''; });
  $('regpl-name').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') ui('regpl.create', { name: $('regpl-name').value });
  });
  for (const box of $('win-nastr').querySelectorAll('input[data-box]')) {
    box.addEventListener('change', () => ui('nastr.toggle', { box: box.dataset.box, checked: box.checked }));
  }

  function setWindow(ev) {
    const el = windowEls[ev.name];
    if (!el) return;
    const i = state.windows.indexOf(ev.name);
    if (ev.open) {
      const opening = i < 0;
      if (opening) state.windows.push(ev.name);
      fillWindow(ev, opening);
    } else if (i >= 0) {
      state.windows.splice(i, 1);
    }
    render();
  }

  function fillWindow(ev, opening) {
    if (ev.name === 'nastr' && ev.state) {
      for (const box of $('win-nastr').querySelectorAll('input[data-box]'))
        box.checked = !!ev.state[box.dataset.box];
    }
    if (ev.name === 'tableopit' && Array.isArray(ev.rows)) {
      const body = $('exp-rows');
      body.textContent = '';
      for (const row of ev.rows) {
        if (!Array.isArray(row)) continue;
        const tr = document.createElement('tr');
        for (const cell of row.slice(0, 7)) {
          const td = document.createElement('td');
          td.textContent = String(cell);
          tr.appendChild(td);
        }
        body.appendChild(tr);
      }
    }
    if (opening && ev.name === 'regpl') $('regpl-name').value = 'Игрок';
    if (opening && ev.name === 'vhod' && typeof ev.login === 'string') $('vhod-name').value = ev.login;
  }

  // The about box hears every key while it is the active window.
  document.addEventListener('keydown', (e) => {
    if (topModal() !== windowEls.about || e.repeat) return;
    if (e.key.length === 1) ui('about.key', { key: e.key, code: e.code });
  });

  // --- boxes -----------------------------------------------------------------------------

  function addBox(ev) {
    if (state.boxes.some((b) => b.id === ev.id)) return;
    state.boxes.push(ev);
    state.boxes.sort((a, b) => a.id - b.id);
    render();
  }
  function removeBox(id) {
    state.boxes = state.boxes.filter((b) => b.id !== id);
    state.answering.delete(id);
    render();
  }
  function currentBox() {
    for (let i = state.boxes.length - 1; i >= 0; --i)
      if (!state.answering.has(state.boxes[i].id)) return state.boxes[i];
    return null;
  }
  function answer(box, value) {
    state.answering.add(box.id);
    render();
    post('/answer', { id: box.id, value }).then((r) => {
      if (r.status === 404) removeBox(box.id);
      else if (r.status >= 400) { state.answering.delete(box.id); render(); }
    }, () => { state.answering.delete(box.id); render(); });
  }

  let shownBox = null;
  function drawBox(box) {
    const el = $('box');
    const chooser = $('chooser');
    if (!box) {
      el.hidden = true;
      chooser.hidden = true;
      shownBox = null;
      return null;
    }
    const fresh = shownBox !== box;
    shownBox = box;
    if (box.type === 'choose') {
      el.hidden = true;
      if (fresh) fillChooser(box);
      chooser.hidden = false;
      return chooser;
    }
    chooser.hidden = true;
    if (fresh) {
      el.className = 'modal dialog box centred ' + (box.kind === 'warning' ? 'warning' : box.kind === 'yesno' ? 'yesno' : 'info');
      $('box-title').textContent = box.title || 'Ристград';
      $('box-text').textContent = String(box.text || '').replace(/\n\r|\r\n|\r/g, '\n');
      const yesno = box.kind === 'yesno';
      $('box-ok').hidden = yesno;
      $('box-yes').hidden = !yesno;
      $('box-no').hidden = !yesno;
      // A question whose "Да" loses something presets "Нет": Enter answers with it.
      const presetNo = yesno && box.preset === 'no';
      $('box-yes').classList.toggle('default', !presetNo);
      $('box-no').classList.toggle('default', presetNo);
      if (!el.hidden) focusIn(el);
    }
    el.hidden = false;
    return el;
  }
  $('box-ok').addEventListener('click', () => shownBox && answer(shownBox, true));
  $('box-yes').addEventListener('click', () => shownBox && answer(shownBox, true));
  $('box-no').addEventListener('click', () => shownBox && answer(shownBox, false));
  $('box').addEventListener('keydown', (e) => {
    if (!shownBox) return;
    if (e.key === 'Escape' && shownBox.kind !== 'yesno') { e.preventDefault(); answer(shownBox, true); }
  });

  let chosen = null;
  function fillChooser(box) {
    chosen = null;
    $('chooser-title').textContent = box.title || 'Открыть';
    const filter = $('chooser-filter');
    filter.options[0].textContent = box.filter || 'Save RG (*.rgsav)';
    const list = $('chooser-list');
    list.textContent = '';
    const files = Array.isArray(box.files) ? box.files : [];
    if (!files.length) {
      const empty = document.createElement('div');
      empty.className = 'empty';
      empty.textContent = 'Сохранённых игр нет';
      list.appendChild(empty);
    }
    for (const name of files) {
      const row = document.createElement('div');
      row.className = 'file';
      row.setAttribute('role', 'option');
      row.textContent = name;
      row.addEventListener('click', () => pick(name, row));
      row.addEventListener('dblclick', () => { pick(name, row); openChosen(); });
      list.appendChild(row);
    }
    $('chooser-name').value = '';
    $('chooser-open').disabled = true;
  }
  function pick(name, row) {
    chosen = name;
    for (const r of $('chooser-list').children) r.classList.toggle('selected', r === row);
    $('chooser-name').value = name;
    $('chooser-open').disabled = false;
  }
  function openChosen() { if (shownBox && chosen !== null) answer(shownBox, chosen); }
  $('chooser-open').addEventListener('click', openChosen);
  $('chooser-cancel').addEventListener('click', () => shownBox && answer(shownBox, null));
  $('chooser-x').addEventListener('click', () => shownBox && answer(shownBox, null));
  $('chooser').addEventListener('keydown', (e) => {
    if (e.key === 'Escape') { e.preventDefault(); if (shownBox) answer(shownBox, null); }
    if (e.key === 'Enter') { e.preventDefault(); openChosen(); }
  });

  // --- stacking: the newest box above the newest window above the main window --------------

  const blocker = document.createElement('div');
  blocker.id = 'blocker';
  blocker.hidden = true;
  document.body.appendChild(blocker);

  function topModal() {
    if (currentBox()) return shownBox && shownBox.type === 'choose' ? $('chooser') : $('box');
    const last = state.windows[state.windows.length - 1];
    return last ? windowEls[last] : null;
  }

  let lastTop = null;
  function render() {
    const boxEl = drawBox(currentBox());
    // How many boxes still wait for the user (the shell shows the newest).
    document.body.dataset.boxes = String(state.boxes.filter((b) => !state.answering.has(b.id)).length);
    const stack = state.windows.map((n) => windowEls[n]);
    if (boxEl) stack.push(boxEl);
    for (const [name, el] of Object.entries(windowEls)) {
      el.hidden = !state.windows.includes(name);
    }
    // A box opened while the game sits in the tray (its "Выход" asks first) comes up above
    // the tray, as a message box shows without its hidden main window.
    const base = state.tray ? 210 : 10;
    stack.forEach((el, i) => { el.style.zIndex = String(base + 2 * i); });
    const top = stack[stack.length - 1] || null;
    // Everything under the active window is disabled, the main window included.
    $('main').inert = !!top;
    for (const el of stack) el.inert = el !== top;
    blocker.hidden = !top || top === windowEls.vhod;
    if (top) blocker.style.zIndex = String(Number(top.style.zIndex) - 1);
    if (top && top !== lastTop) {
      closeMenus();
      focusIn(top);
    }
    lastTop = top;
  }

  function focusIn(el) {
    requestAnimationFrame(() => {
      if (el.hidden) return;
      // The first kind present wins, whatever the order of the elements: a text field, the
      // default button, the file list, any button.
      const kinds = ['input[type=text]:not([readonly])', 'button.default:not([hidden])', '.chooser-list', 'button:not([hidden])'];
      for (const kind of kinds) {
        const target = el.querySelector(kind);
        if (target) { target.focus(); break; }
      }
    });
  }

  // --- tray ------------------------------------------------------------------------------

  function setTray(shown) {
    state.tray = shown;
    $('tray').hidden = !shown;
    $('tray-menu').hidden = true;
    closeMenus();
    render();
  }
  $('tray-icon').addEventListener('click', (e) => {
    if (e.button === 0) { $('tray-menu').hidden = true; ui('tray.restore'); }
  });
  $('tray-icon').addEventListener('contextmenu', (e) => {
    e.preventDefault();
    const menu = $('tray-menu');
    menu.hidden = false;
    const w = menu.offsetWidth;
    const h = menu.offsetHeight;
    menu.style.left = Math.max(0, Math.min(e.clientX, innerWidth - w - 2)) + 'px';
    menu.style.top = Math.max(0, Math.min(e.clientY - h, innerHeight - h - 2)) + 'px';
  });
  for (const item of $('tray-menu').querySelectorAll('[data-tray]')) {
    item.addEventListener('click', () => { $('tray-menu').hidden = true; ui(item.dataset.tray); });
  }
  $('tray').addEventListener('mousedown', (e) => {
    if (!$('tray-menu').contains(e.target) && e.target !== $('tray-icon')) $('tray-menu').hidden = true;
  });
  $('tray').addEventListener('contextmenu', (e) => e.preventDefault());

  // --- leaving by the browser's own close ------------------------------------------------

  // Closing the game's window or tab with unsaved play and no auto-save asks first, with the
  // browser's own question, as "Выход" asks with the game's box. The game's own end does not ask.
  function setDesk(ev) {
    state.ownWindow = !!ev.window;
    state.askOnLeave = !!ev.ask;
    // What the page would do on its close, for whoever looks (as data-boxes tells the boxes).
    document.body.dataset.leaveAsks = state.askOnLeave ? 'yes' : 'no';
  }
  window.addEventListener('beforeunload', (e) => {
    if (state.ended || !state.askOnLeave) return;
    e.preventDefault();
    e.returnValue = '';
  });

  // --- documents opened by the game ------------------------------------------------------

  function openDocument(url) {
    if (typeof url !== 'string' || !url.startsWith('/')) return;
    // Without "noopener", which would make open() report null even for a tab it opened.
    const tab = window.open(url, '_blank');
    if (tab) {
      try { tab.opener = null; } catch (_) { /* already on its way */ }
      return;
    }
    // The browser kept the tab from opening on its own; offer it to the user's click.
    $('doc-link').href = url;
    $('doc-toast').hidden = false;
  }
  $('doc-link').addEventListener('click', () => { $('doc-toast').hidden = true; });
  $('doc-dismiss').addEventListener('click', () => { $('doc-toast').hidden = true; });

  // --- notices ---------------------------------------------------------------------------

  function showNotice(title, text, button, onClick) {
    $('notice-title').textContent = title;
    $('notice-text').textContent = text;
    const b = $('notice-button');
    b.hidden = !button;
    b.textContent = button || '';
    b.onclick = onClick || null;
    $('notice').hidden = false;
    if (button) b.focus();
  }
  function hideNotice() { $('notice').hidden = true; }

  // The game is over for this tab: the panes' pages and their timers go, so nothing asks the
  // program (or the port it left) for anything any more.
  function stopPanes() {
    for (const name of PANES) {
      const frame = $(name);
      try {
        frame.contentWindow.location.replace('about:blank');
      } catch (_) {
        frame.src = 'about:blank';
      }
    }
  }
  function ended() {
    state.ended = true;
    if (source) source.close();
    stopPanes();
    showNotice('Игра закрыта', 'Программа завершила работу. Эту вкладку можно закрыть.');
    // The game's own window goes with the game.
    if (state.ownWindow) window.close();
  }
  function replaced() {
    state.ended = true;
    if (source) source.close();
    stopPanes();
    showNotice('Игра открыта в другой вкладке',
      'Играть можно только в одной вкладке. Здесь игра остановлена.',
      'Играть здесь', () => location.reload());
  }
  function restarted() {
    state.ended = true;
    if (source) source.close();
    stopPanes();
    showNotice('Программа перезапущена',
      'Эта вкладка больше не связана с игрой. Откройте игру по новой ссылке программы или обновите страницу.',
      'Обновить', () => location.reload());
  }
  function lost() {
    showNotice('Нет связи с программой', 'Программа игры не отвечает. Связь восстановится сама, как только программа снова будет доступна.');
  }

  render();
  connect();
})();
