// A battle played in a real browser: a new character walks into the battle hall, applies for a
// beginners' fight and fights it to its end through the battle page, choosing zones with the
// mouse and one strike with the keyboard, then opens the kept log of the battle.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  answerBox, createCharacter, login, mainFrame, makeSave, navigatePane, paneText,
  waitForBox, waitForPaneText, withGame,
} from './support/game.mjs';

const SHOTS = process.env.RISTGRAD_SCREENSHOTS;

async function shot(page, name) {
  if (!SHOTS) return;
  fs.mkdirSync(SHOTS, { recursive: true });
  await page.screenshot({ path: path.join(SHOTS, `${name}.png`) });
}

// Marks the main pane's current document, so that the next one can be told from it.
async function markPage(page) {
  await mainFrame(page).evaluate(() => { window.__seen = true; });
}

async function waitForNewPage(page) {
  for (let i = 0; i < 400; i++) {
    try {
      const fresh = await mainFrame(page).evaluate(
        () => !window.__seen && document.readyState === 'complete');
      if (fresh) return;
    } catch (_) { /* between two documents */ }
    await page.waitForTimeout(25);
  }
  throw new Error('the main pane never showed a new page');
}

// From the square to the beginners' hall and into a battle.
async function startBeginnersBattle(page) {
  await createCharacter(page, 'Новобранец');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await mainFrame(page).locator('a', { hasText: 'Бойцовский зал' }).first().click();
  await waitForPaneText(page, 'wb', 'Бои новичков');
  await mainFrame(page).locator('a', { hasText: 'Бои новичков' }).click();
  await waitForPaneText(page, 'wb', 'Подать заявку на бой');
  await mainFrame(page).locator('input[value="Начать бой"]').click();
  await waitForPaneText(page, 'wb', 'зоны удара по порядку');
}

// The hit commands the page sends, as the host receives them.
function recordCommands(page, name) {
  const sent = [];
  const pattern = new RegExp(`/p/wb/${name}=([^/]*)$`);
  page.on('request', (r) => {
    const m = pattern.exec(r.url());
    if (m) sent.push(decodeURIComponent(m[1]));
  });
  return sent;
}

async function strikeWithMouse(page, attack, blocks) {
  const frame = mainFrame(page);
  await frame.locator(`#a0_${attack}`).click();
  for (const b of blocks) await frame.locator(`#b_${b}`).click();
  await markPage(page);
  await frame.locator('#hitButton').click();
  await waitForNewPage(page);
}

test('a beginners\' battle fought to its end with the mouse and the keyboard', () => withGame(async ({ page, dir }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  const hits = recordCommands(page, 'hit');
  const spells = recordCommands(page, 'useMagic');
  const wornSpells = recordCommands(page, 'usepos');
  await startBeginnersBattle(page);
  const frame = mainFrame(page);

  // Both sides are listed with a health bar each, and the user has one attack and two blocks.
  const first = await paneText(page);
  assert.match(first, /Новобранец\s*\[\d+\/\d+\]/);
  assert.match(first, / против /);
  assert.equal(await frame.locator('#fighters .fbar').count(), 2);
  assert.equal(await frame.locator('tr.attack').count(), 1);
  await shot(page, 'battle-1280');

  // An incomplete choice is not sent.
  await frame.locator('#a0_2').click();
  await frame.locator('#hitButton').click();
  assert.match(await frame.locator('#zoneWarn').innerText(), /Выберите зоны защиты: ещё 2/);
  assert.equal(hits.length, 0);

  // One strike from the keyboard: 1 to the head, Shift+2 and Shift+3 to cover, Enter.
  await frame.locator('body').click({ position: { x: 5, y: 5 } });
  await markPage(page);
  await page.keyboard.press('1');
  await page.keyboard.press('Shift+Digit2');
  await page.keyboard.press('Shift+Digit3');
  await page.keyboard.press('Enter');
  await waitForNewPage(page);
  assert.deepEqual(hits, ['1;23;']);
  assert.match(await frame.locator('.log').innerText(), /Новобранец/);

  await page.setViewportSize({ width: 1024, height: 700 });
  await shot(page, 'battle-1024');

  // The spell of a slot and of a worn item go with the zone choice, and not without one. (The
  // new character owns no spell, so the game answers with the battle page unchanged.)
  assert.equal(await frame.evaluate(() => { magic(7); return document.getElementById('zoneWarn').textContent; }),
    'Выберите зоны удара: ещё 1, зоны защиты: ещё 2.');
  await frame.locator('#a0_4').click();
  await frame.locator('#b_1').click();
  await frame.locator('#b_5').click();
  await markPage(page);
  await frame.evaluate(() => magic(7));
  await waitForNewPage(page);
  await mainFrame(page).locator('#a0_5').click();
  await mainFrame(page).locator('#b_2').click();
  await mainFrame(page).locator('#b_4').click();
  await markPage(page);
  await mainFrame(page).evaluate(() => magicpos(3));
  await waitForNewPage(page);
  assert.deepEqual(spells, ['4;15;7;']);
  assert.deepEqual(wornSpells, ['5;24;3;']);

  // The rest with the mouse, until the end-of-battle view.
  for (let i = 0; i < 150 && !(await paneText(page)).includes('Бой окончен'); i++) {
    await strikeWithMouse(page, (i % 5) + 1, [((i + 1) % 5) + 1, ((i + 3) % 5) + 1]);
  }
  const end = await paneText(page);
  assert.match(end, /Бой окончен\. (Победа!|Поражение|Ничья)/);
  assert.match(end, /Нанесено урона: \d+\. Получено опыта: \d+\./);
  assert.match(await frame.locator('.log').innerText(), /Победила команда|Ничья/);
  assert.ok(hits.length >= 2);
  assert.ok(hits.every((h) => /^[1-5];[1-5]{2};$/.test(h)), hits.join(' '));
  await shot(page, 'end-1024');

  // The kept log opens in a tab of its own.
  const [logPage] = await Promise.all([
    page.context().waitForEvent('page'),
    frame.locator('a', { hasText: 'Лог боя' }).click(),
  ]);
  await logPage.waitForLoadState();
  const logText = await logPage.evaluate(() => document.body.innerText);
  assert.match(logText, /Бой: Новобранец/);
  assert.match(logText, /Победила команда|Ничья/);
  await logPage.setViewportSize({ width: 1024, height: 700 });
  if (SHOTS) await logPage.screenshot({ path: path.join(SHOTS, 'log-1024.png') });
  // The page, and beside it the character's battle history.
  const kept = fs.readdirSync(path.join(dir, 'logs', 'Новобранец')).filter((f) => f !== 'history.tsv');
  assert.ok(fs.existsSync(path.join(dir, 'logs', 'Новобранец', 'history.tsv')));
  assert.equal(kept.length, 1);
  assert.match(kept[0], /^\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.html$/);

  // Back to the city.
  await frame.locator('input[value="Вернуться"]').click();
  await waitForPaneText(page, 'wb', 'Центральная площадь');
}));

test('saving and travelling by a typed address are refused during a battle', () => withGame(async ({ page, dir }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  await startBeginnersBattle(page);
  for (const [command, text] of [
    ['save', 'Во время боя сохранять игру нельзя.'],
    ['capmainper', 'Во время боя уехать нельзя.'],
  ]) {
    await markPage(page);
    await navigatePane(page, 'wb', command);
    const box = await waitForBox(page, { text });
    assert.equal(box.kind, 'warning');
    await answerBox(page, 'ОК');
    // The command goes on to the battle page.
    await waitForNewPage(page);
    await waitForPaneText(page, 'wb', 'зоны удара по порядку');
  }
  assert.equal(fs.existsSync(path.join(dir, 'Новобранец.rgsav')), false);
  assert.doesNotMatch(await paneText(page), /CapitalCity/);
}));

test('the application forms send the sizes, levels and fight kind they show', () => withGame(async ({ page }) => {
  await createCharacter(page, 'Заявитель');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  // The applications are only recorded here; no battle starts.
  const sent = [];
  await page.route(/\/p\/wb\/startBattle=/, (route) => {
    sent.push(decodeURIComponent(/startBattle=(.*)$/.exec(route.request().url())[1]));
    return route.fulfill({ status: 204 });
  });
  await navigatePane(page, 'wb', 'zayavkanov');
  await waitForPaneText(page, 'wb', 'Подать заявку на бой');
  const frame = mainFrame(page);

  const sentCount = async (n) => {
    for (let i = 0; i < 100 && sent.length < n; i++) await page.waitForTimeout(50);
  };
  await frame.locator('input[value="Принять вызов"]').first().click();
  await sentCount(1);
  await frame.locator('select[name="supfufelomi2"]').selectOption('6');
  await frame.locator('input[name="k"]').check();
  await frame.locator('input[value="Начать бой"]').click();
  await sentCount(2);

  // The group form as a level-2 character sees it, put into this page: the team sizes typed
  // and both level choices.
  await frame.evaluate(() => {
    document.querySelector('.application').insertAdjacentHTML('beforeend',
      '<input name="nlogin1" value="4"><input name="nlogin2" value=" 12 ">' +
      '<select name="levellogin1"><option value="5" selected></option></select>' +
      '<select name="levellogin2"><option value="4" selected></option></select>' +
      '<input type="hidden" name="fufel1" value="3"><input type="hidden" name="fufel2" value="3">' +
      '<input type="hidden" name="supfufel1" value="3"><input type="hidden" name="supfufel2" value="3">');
  });
  // One navigation at a time: a second one at once would cancel the first.
  for (const [script, count] of [['genBattle', 3], ['genBattle1', 4]]) {
    await frame.evaluate((name) => window[name](), script);
    await sentCount(count);
  }
  assert.deepEqual(sent, ['1;1;3;3;false;', '1;1;3;6;true;', '4;12;5;4;true;', '3;3;3;3;true;']);
}));

// A strong saved character a few points short of level 1 fights a beginners' battle in each city
// from the application page: the end view tells the level and the points it brought, the room
// list shows the new level, and a button named for the application page leads back to it.
const APPLIED = [
  { city: '0', page: 'zayavkanov', title: 'Бои новичков', rise: 'riseParams' },
  { city: '1', page: 'zayavkanovcap', title: 'Бои новичков', rise: 'riseParamscap' },
];
for (const { city, page: applied, title, rise } of APPLIED) {
  test(`a battle applied for on "${applied}" that reaches level 1 says so and leads back there`, () => withGame(async ({ page, dir }) => {
    await page.setViewportSize({ width: 1024, height: 700 });
    makeSave(dir, 'Силач', '--exp', '109', '--city', city, '--stat', 'strength=90', '--stat', 'dexterity=30',
      '--stat', 'intuition=30', '--stat', 'vinos=40');
    await login(page, 'Силач');
    await waitForPaneText(page, 'wb3', 'Силач [0]');
    await navigatePane(page, 'wb', applied);
    await waitForPaneText(page, 'wb', 'Подать заявку на бой');
    await mainFrame(page).locator('input[value="Начать бой"]').click();
    await waitForPaneText(page, 'wb', 'зоны удара по порядку');
    for (let i = 0; i < 60 && !(await paneText(page)).includes('Бой окончен'); i++) {
      await strikeWithMouse(page, (i % 5) + 1, [((i + 1) % 5) + 1, ((i + 3) % 5) + 1]);
    }
    const end = await waitForPaneText(page, 'wb', 'Бой окончен');
    assert.match(end, /Бой окончен\. Победа!/);
    assert.match(end, /Вы достигли 1-го уровня! Свободные очки: возможных увеличений \+3, умений \+1, особенностей \+1\./);
    // The room list shows the level at once.
    await waitForPaneText(page, 'wb3', 'Силач [1]');
    await shot(page, `levelup-${applied}-1024`);
    const frame = mainFrame(page);
    assert.equal(await frame.locator(`.levelup a[href$="/${rise}"]`).count(), 1);
    // Beside "Вернуться" (to the square), the way back to the application page.
    const buttons = await frame.locator('.buttons input[type=button]').evaluateAll((b) => b.map((x) => x.value));
    assert.deepEqual(buttons, ['Вернуться', title]);
    await frame.locator(`input[value="${title}"]`).click();
    // Level 1 has outgrown the beginners' battles: the page says so.
    await waitForPaneText(page, 'wb', 'Вы уже выросли из ползунков');
  }));
}

// With too little health the application is refused and the player is back on the page it was
// made from, in either city.
for (const { city, page: applied, title } of [
  { city: '0', page: 'zayavkanov', title: 'Бои новичков' },
  { city: '1', page: 'zayavkanovcap', title: 'Бои новичков' },
]) {
  test(`a refused application on "${applied}" returns to that page`, () => withGame(async ({ page, dir }) => {
    makeSave(dir, 'Раненый', '--hp', '1', '--city', city);
    await login(page, 'Раненый');
    await navigatePane(page, 'wb', applied);
    await waitForPaneText(page, 'wb', 'Подать заявку на бой');
    await markPage(page);
    await mainFrame(page).locator('input[value="Начать бой"]').click();
    await waitForBox(page, { text: '      У вас мало жизней, восстановитесь !!!      ' });
    await answerBox(page, 'ОК');
    await waitForNewPage(page);
    const back = await waitForPaneText(page, 'wb', 'Подать заявку на бой');
    assert.match(back, new RegExp(title));
    assert.equal(new URL(mainFrame(page).url()).pathname, '/p/wb/');
  }));
}

// "Записки Комментатора" do nothing in a battle: used from a spell slot they say so in the log
// and keep their charges. The "бой без правил" box says under itself, once ticked, that it
// changes nothing.
test('a scroll without an effect says so and keeps its charge; the no-rules box says it changes nothing', () => withGame(async ({ page, dir }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  makeSave(dir, 'Читатель', '--exp', '2500', '--stat', 'intellect=5', 'note');
  await login(page, 'Читатель');
  await waitForPaneText(page, 'wb3', 'Читатель [4]');
  await navigatePane(page, 'wb', 'invent=2;');
  await waitForPaneText(page, 'wb', 'Рюкзак');
  await mainFrame(page).locator('a', { hasText: 'надеть' }).first().click();
  await mainFrame(page).locator('.figure img[src$="/note.gif"]').waitFor();

  await navigatePane(page, 'wb', 'zayavka');
  await waitForPaneText(page, 'wb', 'Подать заявку на бой');
  const note = mainFrame(page).locator('#travmanote');
  assert.equal(await note.isVisible(), false);
  await mainFrame(page).locator('input[name="travma"]').check();
  await note.waitFor({ state: 'visible' });
  assert.equal(await note.innerText(),
    'В этой игре бой без правил идёт как обычный: проигравший не получает ни травмы, ни инвалидности.');
  await shot(page, 'travma-note-1024');
  await mainFrame(page).locator('input[value="Начать бой"]').click();
  await waitForPaneText(page, 'wb', 'зоны удара по порядку');

  const scroll = () => mainFrame(page).locator('.figure img[src$="/note.gif"]');
  assert.match(await scroll().getAttribute('alt'), /\(осталось: 10\)$/);
  const frame = mainFrame(page);
  await frame.locator('#a0_1').click();
  await frame.locator('#b_2').click();
  await frame.locator('#b_3').click();
  await markPage(page);
  await scroll().click();
  await waitForNewPage(page);
  const log = await mainFrame(page).locator('.log').innerText();
  assert.match(log, /У «Записки Комментатора» нет действия в бою: заряд не потрачен\./);
  assert.match(await scroll().getAttribute('alt'), /\(осталось: 10\)$/);
  await shot(page, 'note-scroll-1024');
}));

// A newcomer rests in the inn's big room, where health comes back fastest, and goes from there
// into a group battle against strong fighters. Fallen, the player watches the battle timer
// carry the rest of the battle to its lost end: every refresh of the page is the onlooker's
// view at 0 health with "Досмотреть бой сразу" (no health comes back in a battle, so the strike
// form never returns) until the end view.
test('a fallen player stays an onlooker through a lost group battle to its end', () => withGame(async ({ page }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  await createCharacter(page, 'Зритель');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await navigatePane(page, 'wb', 'nutrb');
  await waitForPaneText(page, 'wb', 'большая комната');
  await navigatePane(page, 'wb', 'startBattle=4;6;3;5;false;');
  await waitForPaneText(page, 'wb', 'зоны удара по порядку');
  for (let i = 0; i < 200 && !/Вы погибли|Бой окончен/.test(await paneText(page)); i++) {
    await strikeWithMouse(page, (i % 5) + 1, [((i + 1) % 5) + 1, ((i + 3) % 5) + 1]);
  }
  assert.match(await paneText(page), /Вы погибли/, 'the newcomer fell while the allies still fight');
  await shot(page, 'onlooker-lost-1024');

  // The page refreshes itself every 3 s while the timer fights; each view it shows is looked at.
  const deadline = Date.now() + 150000;
  let views = 0;
  let text = '';
  for (;;) {
    text = await paneText(page);
    if (/Бой окончен/.test(text)) break;
    assert.ok(Date.now() < deadline, 'the battle timer ended the battle');
    const frame = mainFrame(page);
    try {
      assert.doesNotMatch(text, /зоны удара по порядку/, 'the strike form never comes back');
      assert.match(text, /Вы погибли/);
      assert.equal(await frame.locator('#hitButton').count(), 0);
      assert.equal(await frame.locator('input[value="Досмотреть бой сразу"]').count(), 1);
      assert.equal((await frame.locator('#HP11').innerText()).trim(), '0');
      views++;
    } catch (e) {
      // A view replaced while it was read is read again; a wrong one is the failure.
      if (!/Target (page|frame).*closed|Execution context was destroyed|detached/i.test(String(e))) throw e;
    }
    await page.waitForTimeout(500);
  }
  assert.ok(views >= 4, `the onlooker's view was seen ${views} times`);
  assert.match(text, /Бой окончен\. Поражение/);
  await shot(page, 'onlooker-lost-end-1024');
  await page.setViewportSize({ width: 1280, height: 800 });
  await shot(page, 'onlooker-lost-end-1280');
  assert.equal(await mainFrame(page).locator('input[value="Досмотреть бой сразу"]').count(), 0);
  await mainFrame(page).locator('input[value="Вернуться"]').click();
  await waitForPaneText(page, 'wb', 'Центральная площадь');
}));

// A newcomer in a group battle of strong fighters on both sides falls within a few blows while
// the others fight on; the battle timer would take minutes, the onlooker's button takes the rest
// of the battle at once to its end.
test('a fallen player watches the rest of a group battle at once', () => withGame(async ({ page }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  await createCharacter(page, 'Павший');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await navigatePane(page, 'wb', 'startBattle=12;12;5;5;false;');
  await waitForPaneText(page, 'wb', 'зоны удара по порядку');
  for (let i = 0; i < 200 && !/Вы погибли|Бой окончен/.test(await paneText(page)); i++) {
    await strikeWithMouse(page, (i % 5) + 1, [((i + 1) % 5) + 1, ((i + 3) % 5) + 1]);
  }
  const onlooker = await paneText(page);
  assert.match(onlooker, /Вы погибли/, 'the newcomer fell while the others still fight');
  const frame = mainFrame(page);
  const button = frame.locator('input[value="Досмотреть бой сразу"]');
  assert.equal(await button.isVisible(), true);
  const box = await button.boundingBox();
  assert.ok(box.y + box.height <= 700, 'the button is on the screen at 1024x700');
  await shot(page, 'onlooker-1024');
  await page.setViewportSize({ width: 1280, height: 800 });
  await shot(page, 'onlooker-1280');

  // The page refreshes itself every 3 s; a refresh that comes at the same moment as the click
  // takes the click's place, so the click is repeated until the end view shows.
  const started = Date.now();
  let end = '';
  for (let tries = 0; tries < 5 && !end.includes('Бой окончен'); tries++) {
    try {
      await mainFrame(page).locator('input[value="Досмотреть бой сразу"]').click({ timeout: 2000 });
    } catch (_) { /* the page was being replaced */ }
    try {
      end = await waitForPaneText(page, 'wb', 'Бой окончен', 4000);
    } catch (_) { end = await paneText(page); }
  }
  assert.match(end, /Бой окончен\. (Победа!|Поражение|Ничья)/);
  assert.ok(Date.now() - started < 20000, `the end came after ${Date.now() - started} ms`);
  assert.match(await mainFrame(page).locator('.log').innerText(), /Победила команда|Ничья/);
  assert.equal(await mainFrame(page).locator('input[value="Досмотреть бой сразу"]').count(), 0);
  await shot(page, 'onlooker-end-1280');
  await mainFrame(page).locator('input[value="Вернуться"]').click();
  await waitForPaneText(page, 'wb', 'Центральная площадь');
}));
