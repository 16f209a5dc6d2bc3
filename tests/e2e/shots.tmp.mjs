import { startGame, createCharacter, navigatePane, mainFrame } from './support/game.mjs';
const sizes = process.argv[2] ? JSON.parse(process.argv[2]) : [[1280, 800], [1024, 700]];
const pagesDz = ['main', 'strasch', 'nutrm', 'nutrs', 'nutrb', 'vokz', 'invent=1;', 'riseParams'];
const pagesCc = ['maincap', 'straschcap', 'parkcap', 'nutrmcap', 'nutrscap', 'nutrbcap', 'vokzcap', 'inventcap', 'riseParamscap'];
const only = process.argv[3] ? process.argv[3].split(',') : null;
const game = await startGame();
try {
  const page = game.page;
  await createCharacter(page, 'Смотритель');
  await page.waitForTimeout(800);
  for (const [w, h] of sizes) {
    await page.setViewportSize({ width: w, height: h });
    for (const [list, prefix] of [[pagesDz, ''], [pagesCc, 'cap']]) {
      if (prefix === 'cap') { await navigatePane(page, 'wb', 'capmainper'); await page.waitForTimeout(500); }
      for (const p of list) {
        if (only && !only.includes(p)) continue;
        await navigatePane(page, 'wb', p);
        await page.waitForTimeout(700);
        const m = await mainFrame(page).evaluate(() => { const b = (s) => { const e = document.querySelector(s); return e ? Math.round(e.getBoundingClientRect().bottom) : null; }; return { sh: document.scrollingElement.scrollHeight, ih: innerHeight, sw: document.scrollingElement.scrollWidth, iw: innerWidth, nav: b(".nav"), center: b(".center"), side: b(".side"), chat: Math.round(parent.document.getElementById("wb2").getBoundingClientRect().height) }; });
        console.log(w, h, p, JSON.stringify(m));
        await page.screenshot({ path: `/tmp/polish_shots/${w}x${h}_${p.replace(/[=;]/g, '')}.png` });
      }
      if (prefix === 'cap') { await navigatePane(page, 'wb', 'demmainper'); await page.waitForTimeout(500); }
    }
  }
} finally { await game.stop(); }
