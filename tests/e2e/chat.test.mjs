// The chat as a person uses it: a line typed into the bottom strip and sent with Enter shows in
// the chat pane exactly as typed, the simulated players talk, and the filter picture silences
// them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  answerBox, createCharacter, navigatePane, paneFrame, pixelsApart, waitForPaneText, withGame,
} from './support/game.mjs';

const PLAYER = 'Болтун';

// A location page the test folder may lack answers with a box; it is not what these tests
// look at, so it is closed.
async function closeBoxes(page) {
  while (await page.locator('#box').isVisible()) {
    await answerBox(page, 'ОК');
    await page.waitForTimeout(100);
  }
}

async function enterGame(game) {
  await createCharacter(game.page, PLAYER);
  await game.page.waitForTimeout(300);
  await closeBoxes(game.page);
  await paneFrame(game.page, 'wb1').locator('#chatline').waitFor({ state: 'visible' });
}

// The speakers of the chat pane's lines, oldest first.
async function speakers(page) {
  for (;;) {
    try {
      return await paneFrame(page, 'wb2').evaluate(
        () => Array.from(document.querySelectorAll('.b1'), (s) => s.textContent));
    } catch (_) {
      await page.waitForTimeout(50);  // the pane is between two documents
    }
  }
}

// The play time the caption shows ("Минут: M, секунд: S"), in seconds.
const CLOCK = /Минут: (\d+), секунд: (\d+)/;
async function playSeconds(page) {
  const m = CLOCK.exec(await page.title());
  return m ? Number(m[1]) * 60 + Number(m[2]) : 0;
}
async function waitForPlaySeconds(page, seconds) {
  await page.waitForFunction(([src, target]) => {
    const m = new RegExp(src).exec(document.title);
    return m && Number(m[1]) * 60 + Number(m[2]) >= target;
  }, [CLOCK.source, seconds], { timeout: 60000 });
}

// Draws the chat pane again from the log and waits until the new page is there.
async function redrawChat(page) {
  const drawn = page.waitForResponse((r) => new URL(r.url()).pathname === '/p/wb2/');
  await navigatePane(page, 'wb2', 'about:main_chat');
  await drawn;
  await paneFrame(page, 'wb2').waitForLoadState('load');
}

async function waitForSpeakers(page, accept, timeout) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const names = await speakers(page);
    if (accept(names)) return names;
    if (Date.now() > deadline) throw new Error(`the chat never showed the speakers wanted: ${names}`);
    await page.waitForTimeout(100);
  }
}

test('a line typed in the strip and sent with Enter shows in the chat as typed', async () => {
  await withGame(async (game) => {
    const { page } = game;
    await enterGame(game);
    await waitForPaneText(page, 'wb2', 'Вы играете в оффлайн версию онлайн игры');

    const typed = 'Всем привет! <b>жирный</b> <img src=x onerror="window.parent.hacked=1"> 100%';
    const input = paneFrame(page, 'wb1').locator('#chatline');
    await input.click();
    await input.pressSequentially(typed);
    await input.press('Enter');

    const text = await waitForPaneText(page, 'wb2', `[${PLAYER}] Всем привет!`);
    assert.ok(text.includes(`[${PLAYER}] ${typed}`), text);
    // Nothing typed became a tag in the chat pane.
    const chat = paneFrame(page, 'wb2');
    assert.equal(await chat.locator('#log img[src="x"]').count(), 0);
    assert.equal(await chat.locator('#log b', { hasText: 'жирный' }).count(), 0);
    assert.equal(await page.evaluate(() => window.hacked), undefined);
    // The strip is drawn afresh with an empty line, ready for the next message.
    await paneFrame(page, 'wb1').locator('#chatline').waitFor({ state: 'visible' });
    assert.equal(await paneFrame(page, 'wb1').locator('#chatline').inputValue(), '');
  });
});

test('simulated players talk until the filter picture silences them', async () => {
  await withGame(async (game) => {
    const { page } = game;
    await enterGame(game);

    // The chatter speaks every seven seconds.
    const names = await waitForSpeakers(page, (n) => n.some((s) => s !== PLAYER), 20000);
    const speaker = names.filter((s) => s !== PLAYER).pop();
    assert.ok(speaker.length > 0);

    const strip = paneFrame(page, 'wb1');
    assert.match(await strip.locator('#b___filter').getAttribute('src'), /b___filter_off\.gif$/);
    await strip.locator('#b___filter').click();
    await page.waitForFunction(() => {
      const img = window.frames.wb1.document.getElementById('b___filter');
      return img && /b___filter_on\.gif$/.test(img.getAttribute('src'));
    });
    // A line spoken just before the click may still be on its way to the chat pane: the pane
    // drawn again from the log shows every line spoken so far.
    await redrawChat(page);

    // The menu on a speaker's name puts "to [name]" into the input line of the strip.
    const chat = paneFrame(page, 'wb2');
    const last = chat.locator('.b1').last();
    const name = await last.textContent();
    await last.click({ button: 'right' });
    await chat.locator('#menu .item').first().click();
    assert.equal(await paneFrame(page, 'wb1').locator('#chatline').inputValue(), `to [${name}] `);

    // Silenced: no new line in more than one interval of the game's own clock.
    const before = (await speakers(page)).length;
    await waitForPlaySeconds(page, (await playSeconds(page)) + 8);
    await redrawChat(page);
    assert.equal((await speakers(page)).length, before);
  });
});

async function waitForFilterPicture(page, name) {
  await page.waitForFunction((n) => {
    const img = window.frames.wb1.document.getElementById('b___filter');
    return img && img.getAttribute('src').endsWith(`/${n}`);
  }, name, { timeout: 10000 });
}

// The square reads the settings file again, which starts the chatter again when the file does
// not keep it off: the strip's picture shows that at once, and the next click silences it.
test('the filter picture shows the chatter restarted by a visit to the square', async () => {
  await withGame(async (game) => {
    const { page } = game;
    await enterGame(game);
    const strip = paneFrame(page, 'wb1');
    await strip.locator('#b___filter').click();
    await waitForFilterPicture(page, 'b___filter_on.gif');

    await navigatePane(page, 'wb', 'strasch');
    await waitForPaneText(page, 'wb', 'Страшная улица');
    await navigatePane(page, 'wb', 'glavn');
    await waitForPaneText(page, 'wb', 'Центральная площадь');
    await waitForFilterPicture(page, 'b___filter_off.gif');
    // The picture says the chatter speaks, and it does.
    const before = (await speakers(page)).length;
    await waitForSpeakers(page, (n) => n.length > before, 20000);

    await paneFrame(page, 'wb1').locator('#b___filter').click();
    await waitForFilterPicture(page, 'b___filter_on.gif');
  });
});

// Sends a line as the strip's send button does, and waits until the chat shows `shown`.
async function say(page, text, shown = text) {
  // The strip draws itself again after each line; the next line waits for it.
  const strip = paneFrame(page, 'wb1');
  await Promise.all([strip.waitForNavigation({ waitUntil: 'load' }),
    navigatePane(page, 'wb1', `about:addmess=${encodeURIComponent(text)};`)]);
  await paneFrame(page, 'wb2').waitForFunction(
    (t) => document.getElementById('log').textContent.includes(t), shown);
}

test('lines arriving keep the reader\'s place and show as a full redraw shows them', async () => {
  await withGame(async (game) => {
    const { page } = game;
    await enterGame(game);
    await waitForPaneText(page, 'wb2', 'Вы играете в оффлайн версию онлайн игры');
    // The simulated players keep quiet, so that only the test's own lines arrive.
    await paneFrame(page, 'wb1').locator('#b___filter').click();
    await page.waitForFunction(() => {
      const img = window.frames.wb1.document.getElementById('b___filter');
      return img && /b___filter_on\.gif$/.test(img.getAttribute('src'));
    });
    const chat = paneFrame(page, 'wb2');
    await chat.evaluate(() => { window.sameDocument = true; });
    // Long enough to scroll: lines with the chat's markup, typed tags and addresses.
    for (let i = 0; i < 40; ++i) {
      await say(page, [`строка ${i} (b)жирно(/b)`, `to [${PLAYER}] <b>тег</b> ${i} & "кавычки"`,
        `${i}% (red)красно(/font) <font color=red>x</font>`][i % 3], `${i}`);
    }
    const atEnd = () => chat.evaluate(() => window.scrollY + window.innerHeight >=
      document.body.scrollHeight - 4);
    assert.ok(await chat.evaluate(() => document.body.scrollHeight > window.innerHeight * 2));
    assert.ok(await atEnd(), 'the reader at the end follows the new lines');

    // A reader who scrolled up keeps the place while a line arrives.
    await chat.evaluate(() => window.scrollTo(0, 40));
    await chat.waitForFunction(() => window.scrollY === 40 && !window.followNewest);
    await say(page, 'пока вы читали');
    assert.equal(await chat.evaluate(() => window.scrollY), 40);
    // Back at the end, the next line is followed again.
    await chat.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    await chat.waitForFunction(() => window.followNewest);
    await say(page, 'и снова внизу');
    assert.ok(await atEnd());

    // A line ended by a break of its own leaves an empty line before the next, as in the log
    // drawn in full.
    await say(page, 'с переводом строки(br)', 'с переводом строки');
    await say(page, 'после пустой строки');
    assert.ok(await chat.evaluate(() => window.sameDocument), 'the lines arrived by addition, not by a new page');

    // What the reader sees of the lines as they arrived is what the program draws in full.
    await chat.waitForFunction(() => window.followNewest);
    const grownRows = await chat.evaluate(() => document.getElementById('log').innerText.split('\n').filter((l) => l.trim()));
    const grown = await page.locator('#wb2').screenshot();
    // The program draws the pane in full; the old document is marked, so that only the new one
    // can satisfy the wait.
    await chat.evaluate(() => { window.beforeRedraw = true; });
    await redrawChat(page);
    await chat.waitForFunction(() => !window.beforeRedraw && document.readyState === 'complete');
    await chat.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const redrawnRows = await chat.evaluate(() => document.getElementById('log').innerText.split('\n').filter((l) => l.trim()));
    assert.deepEqual(redrawnRows, grownRows);
    assert.equal(await pixelsApart(page.context(), grown, await page.locator('#wb2').screenshot()), 0,
      'the pane shows the same picture after the full redraw');

    // The name menu of the newest line opens inside the pane.
    const last = chat.locator('.b1').last();
    await last.click({ button: 'right' });
    const menu = await chat.evaluate(() => {
      const r = document.getElementById('menu').getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, left: r.left, right: r.right, h: window.innerHeight, w: window.innerWidth };
    });
    assert.ok(menu.top >= 0 && menu.bottom <= menu.h && menu.left >= 0 && menu.right <= menu.w,
      JSON.stringify(menu));
    await chat.locator('#menu .item', { hasText: 'Закрыть' }).click();

    // The filter button draws the strip again; what was typed stays. The button says what the
    // chat shows: every line again now.
    const strip = paneFrame(page, 'wb1');
    await strip.locator('#chatline').fill('недописанное');
    await strip.locator('#b___filter').click();
    await page.waitForFunction(() => {
      const img = window.frames.wb1.document.getElementById('b___filter');
      return img && /b___filter_off\.gif$/.test(img.getAttribute('src'));
    });
    assert.equal(await paneFrame(page, 'wb1').locator('#chatline').inputValue(), 'недописанное');
    assert.match(await paneFrame(page, 'wb1').locator('#b___filter').getAttribute('title'), /^\(Выключено\)/);
  });
});
