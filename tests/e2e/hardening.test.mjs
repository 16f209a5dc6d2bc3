// What a stranger's files and servers can do to the game in a real browser: texts of a save
// file stay text, and the browser's credential reaches no other server of this machine.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { login, mainFrame, makeSave, navigatePane, waitForPaneText, withGame } from './support/game.mjs';

// A plain local server that keeps the Cookie header of every request it gets.
async function cookieRecorder() {
  const seen = [];
  const server = http.createServer((req, res) => {
    seen.push({ url: req.url, host: req.headers.host, cookie: req.headers.cookie || '' });
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    res.end('<html><body>другой сервер</body></html>');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { seen, port: server.address().port, close: () => new Promise((r) => server.close(r)) };
}

test('the session cookie is sent to no other local server', () => withGame(async ({ page, context, token, origin, port }) => {
  const other = await cookieRecorder();
  try {
    // The game's own tab holds the cookie and uses it.
    const cookies = await context.cookies(origin);
    const session = cookies.find((c) => c.name === `ristgrad_${port}`);
    assert.ok(session && session.value !== token, 'the game set its cookie');
    assert.equal(await page.evaluate(async () => (await fetch('/p/wb/')).status), 200);

    // The other server, opened in a tab of the same browser under every name of this machine.
    const tab = await context.newPage();
    for (const host of ['127.0.0.1', 'localhost', 'other.localhost']) {
      await tab.goto(`http://${host}:${other.port}/${host}`);
      assert.match(await tab.evaluate(() => document.body.innerText), /другой сервер/);
    }
    assert.ok(other.seen.length >= 3, `the other server heard ${other.seen.length} requests`);
    for (const r of other.seen) {
      assert.ok(!r.cookie.includes(session.value), `${r.host}${r.url} got the session`);
      assert.ok(!r.cookie.includes(token), `${r.host}${r.url} got the key`);
    }
  } finally {
    await other.close();
  }
}));

test('markup in a save file shows as text and runs no script', () => withGame(async ({ page, dir }) => {
  const title = '<img src=x onerror="parent.document.title=\'взломано\'">';
  const spell = '<script>parent.document.title="взломано"</script><b>жирно</b>';
  makeSave(dir, 'Гость', '--effect', title, '--spell-title', spell, 'cureHP60');
  await login(page, 'Гость');
  await waitForPaneText(page, 'wb', 'Центральная площадь');

  // Every tab of the inventory, with the effects table on the panel beside it.
  let text = '';
  for (const tab of [1, 2, 3, 4]) {
    const frame = mainFrame(page);
    await Promise.all([frame.waitForNavigation({ url: /\/p\/wb\/$/ }),
      frame.evaluate((t) => { location.href = `/p/wb/invent=${t};`; }, tab)]);
    text += await waitForPaneText(page, 'wb', 'Характеристика');
  }
  // Both texts read exactly as the file holds them, and neither became an element.
  assert.ok(text.includes(title), 'the effect title shows as typed');
  assert.ok(text.includes(spell), 'the spell title shows as typed');
  const frame = mainFrame(page);
  assert.equal(await frame.locator('img[src="x"]').count(), 0);
  assert.equal(await frame.evaluate(() => [...document.scripts].filter((s) => s.textContent.includes('взломано')).length), 0);
  assert.equal(await frame.locator('b', { hasText: 'жирно' }).count(), 0);
  assert.notEqual(await page.title(), 'взломано');
}));

test('a notepad from a save file is text inside the bank\'s text area', () => withGame(async ({ page, dir }) => {
  const notepad = '</TEXTAREA><img src=x onerror="parent.document.title=\'взломано\'"><b>жирно</b>';
  makeSave(dir, 'Вкладчица', '--account', '54321', 'пароль', notepad);
  await login(page, 'Вкладчица');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await navigatePane(page, 'wb', 'about:bank');
  await waitForPaneText(page, 'wb', 'Ваш счёт: 54321');
  const frame = mainFrame(page);
  await frame.locator('input[name=schet]').fill('54321');
  await frame.locator('input[name=passschet]').fill('пароль');
  await frame.locator('input[value="Войти"]').click();
  await waitForPaneText(page, 'wb', 'Записная книжка');
  // The text area holds the notepad exactly as the file has it, and nothing of it became markup.
  const area = mainFrame(page).locator('textarea[name=notepad]');
  assert.equal(await area.inputValue(), notepad);
  assert.equal(await mainFrame(page).locator('img[src="x"]').count(), 0);
  assert.equal(await mainFrame(page).locator('b', { hasText: 'жирно' }).count(), 0);
  assert.notEqual(await page.title(), 'взломано');
}));
