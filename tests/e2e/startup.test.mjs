// A start-up with something to say (here a damaged item base) still gives its address at once;
// the shell shows what it says in the game's box, and once that is answered the login window
// opens as after any start.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { answerBox, copyGameFolder, startGame, waitForBox } from './support/game.mjs';

test('the item base\'s error waits for the shell in the game\'s box, then the game goes on', async () => {
  const folder = copyGameFolder();
  const base = path.join(folder.dir, 'itemsBase.txt');
  // A price that is no number in the last item of the shipped base.
  const bytes = fs.readFileSync(base, 'latin1');
  const at = bytes.lastIndexOf('\r\ncost=');
  fs.writeFileSync(base, `${bytes.slice(0, at)}\r\ncost=abc\r\nweight=${bytes.slice(at + 7)}`, 'latin1');
  const game = await startGame({ folder });
  try {
    const box = await waitForBox(game.page);
    assert.equal(box.text, 'Ошибка в файле вещей: у ключа \'cost\' значение \'abc\' не целое число. Чтение файла прервано.');
    assert.equal(box.kind, 'warning');
    assert.equal(await game.page.locator('#win-vhod').isVisible(), false);
    await answerBox(game.page, 'ОК');
    await game.page.locator('#win-vhod').waitFor({ state: 'visible' });
    await game.page.locator('#box').waitFor({ state: 'hidden' });
  } finally {
    await game.stop();
    // (copyGameFolder without a name makes the temporary folder itself the game folder)
    fs.rmSync(folder.dir, { recursive: true, force: true });
  }
});
