// What the browser keeps: a page seen before asks the program for none of its pictures, styles
// or scripts; a picture rebuilt between two runs shows at once, without clearing anything; and
// a game folder whose name holds "#", "?", "%" and "&" shows every picture.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { test } from 'node:test';
import {
  copyGameFolder, createCharacter, launchBrowser, mainFrame, newContext, serverRequests, startGame,
  withGame,
} from './support/game.mjs';

// The main pane shows the place whose heading is `title`, with every picture loaded.
async function placeShown(page, title) {
  const frame = mainFrame(page);
  await page.waitForFunction((t) => {
    const d = document.getElementById('wb').contentDocument;
    const h = d && d.querySelector('.place h1');
    return h && h.textContent === t && d.readyState === 'complete' &&
      Array.from(d.images).every((i) => i.complete);
  }, title);
  return frame;
}

async function go(page, command, title) {
  await mainFrame(page).locator(`a[href="/p/wb/${command}"]`).first().click();
  return placeShown(page, title);
}

// Every picture of the pane's page, with the size it was drawn at.
async function pictures(frame) {
  return frame.evaluate(() => Array.from(document.images, (i) => ({
    src: i.getAttribute('src'), width: i.naturalWidth, ok: i.complete && i.naturalWidth > 0,
  })));
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const SQUARE = 'Центральная площадь';
const STREET = 'Страшная улица';

test('a page seen before asks for nothing it shows, and a rebuilt picture shows after a restart', async () => {
  const folder = copyGameFolder();
  const browser = await launchBrowser();
  try {
    const context = await newContext(browser);
    const port = String(await freePort());
    const args = ['--port', port];

    const first = await startGame({ folder, context, args });
    let before;
    try {
      const { page } = first;
      const requests = await serverRequests(page);
      await createCharacter(page, 'Кэш');
      await placeShown(page, SQUARE);
      await go(page, 'strasch', STREET);
      await go(page, 'glavn', SQUARE);
      // The first visits fetched the pictures (which shows the count sees them)...
      assert.ok(requests.urls().some((u) => new URL(u).pathname.endsWith('/ItImages/loc_main.gif')));
      // ...the second visit of each page: only the navigations themselves reach the program.
      // (The other panes are left out: the simulated chat may draw them meanwhile.)
      requests.reset();
      await go(page, 'strasch', STREET);
      const square = await go(page, 'glavn', SQUARE);
      const main = requests.urls('/p/wb/');
      const files = main.filter((u) => !new URL(u).pathname.startsWith('/p/'));
      assert.deepEqual(files, []);
      assert.equal(main.length, 2, main.join(' '));
      before = (await pictures(square)).find((p) => p.src.endsWith('/ItImages/loc_main.gif'));
      assert.equal(before.width, 500);
    } finally {
      await first.stop();
    }

    // The build draws the square anew; the browser keeps everything it had.
    fs.copyFileSync(path.join(folder.dir, 'ItImages', 'nav_go.gif'),
      path.join(folder.dir, 'ItImages', 'loc_main.gif'));
    const second = await startGame({ folder, context, args });
    try {
      await createCharacter(second.page, 'Кэш');
      const after = (await pictures(await placeShown(second.page, SQUARE)))
        .find((p) => p.src.endsWith('/ItImages/loc_main.gif'));
      assert.notEqual(after.src, before.src);
      assert.equal(after.width, 16);
    } finally {
      await second.stop();
    }
  } finally {
    await browser.close();
    fs.rmSync(folder.dir, { recursive: true, force: true });
  }
});

test('a game folder named "Мои игры #5 ?%&" shows every picture of the square', async () => {
  await withGame(async (game) => {
    const { page } = game;
    await createCharacter(page, 'Папка');
    const square = await placeShown(page, SQUARE);
    const shown = await pictures(square);
    assert.ok(shown.length > 20, `${shown.length} pictures`);
    assert.deepEqual(shown.filter((p) => !p.ok), []);
    // The style sheet and the script of the page came too, and the page names no folder.
    assert.equal(await square.evaluate(() => typeof setGLine), 'function');
    assert.equal(await square.evaluate(() => getComputedStyle(document.querySelector('.navbox')).display === 'inline'), false);
    const html = await square.evaluate(() => document.documentElement.outerHTML);
    assert.ok(!html.includes('Мои игры'), 'the page names the folder');
  }, { folderName: 'Мои игры #5 ?%&' });
});
