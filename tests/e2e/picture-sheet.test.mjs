// The contact sheet of the item pictures, which the build writes beside the staged game folder
// (picture-sheet/index.html), opened in a real browser at 1280 x 800: every item is on it with
// its picture, name, silhouette and level, every picture loads at its slot's size, and the whole
// page is saved as a screenshot (picture-sheet/sheet.png, or into RISTGRAD_SHOTS) to look at.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { launchBrowser } from './support/game.mjs';

function sheetFolder() {
  const stage = process.env.RISTGRAD_GAME_STAGE;
  if (!stage) throw new Error('RISTGRAD_GAME_STAGE must name the staged game folder');
  return path.join(path.dirname(path.resolve(stage)), 'picture-sheet');
}

// items.tsv: shortname, kind, level, twin_of, name; one item a line after the header.
function listedItems(folder) {
  const lines = fs.readFileSync(path.join(folder, 'items.tsv'), 'utf8').trim().split('\n').slice(1);
  return lines.map((line) => {
    const [shortname, kind, level, , name] = line.split('\t');
    return { shortname, kind, level, name };
  });
}

test('the contact sheet shows every item picture with its name, kind and level', async () => {
  const folder = sheetFolder();
  const items = listedItems(folder);
  assert.ok(items.length > 600, `only ${items.length} items on the sheet`);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(pathToFileURL(path.join(folder, 'index.html')).href);
    // Every picture has loaded (or failed) before it is looked at.
    await page.waitForFunction((count) => {
      const images = [...document.images];
      return images.length === count && images.every((img) => img.complete);
    }, items.length, { timeout: 30000 });
    const shown = await page.evaluate(() => [...document.querySelectorAll('figure')].map((f) => {
      const img = f.querySelector('img');
      return {
        shortname: f.dataset.shortname,
        caption: f.querySelector('figcaption').innerText,
        loaded: img.naturalWidth > 0,
        natural: [img.naturalWidth, img.naturalHeight],
        declared: [Number(img.getAttribute('width')), Number(img.getAttribute('height'))],
      };
    }));
    assert.equal(shown.length, items.length);
    const byName = new Map(shown.map((s) => [s.shortname, s]));
    for (const item of items) {
      const s = byName.get(item.shortname);
      assert.ok(s, `${item.shortname} is not on the sheet`);
      assert.ok(s.loaded, `the picture of ${item.shortname} did not load`);
      assert.deepEqual(s.natural, s.declared, `${item.shortname} is drawn at another size`);
      assert.ok(s.caption.includes(item.name), `${item.shortname}: no name under the picture`);
      assert.ok(s.caption.includes(`${item.kind}, level ${item.level}`),
        `${item.shortname}: no kind and level under the picture`);
    }
    const shots = process.env.RISTGRAD_SHOTS ? path.resolve(process.env.RISTGRAD_SHOTS) : folder;
    fs.mkdirSync(shots, { recursive: true });
    const file = path.join(shots, 'sheet.png');
    await page.screenshot({ path: file, fullPage: true });
    const png = fs.readFileSync(file);
    assert.equal(png.readUInt32BE(16), 1280, 'the screenshot is 1280 pixels wide');
    assert.ok(png.readUInt32BE(20) > 800, 'the whole sheet, not only its first screen');
  } finally {
    await browser.close();
  }
});
