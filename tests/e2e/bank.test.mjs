// The bank, played in a real browser: a new character opens an account with a password that
// holds a space, logs in, deposits credits, leaves the account page and logs in again to find
// them there. The password never shows in a page or in the pane's address.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import {
  answerBox, createCharacter, mainFrame, paneText, takeTheGift, waitForBox, waitForPaneText, withGame,
} from './support/game.mjs';

const SHOTS = process.env.RISTGRAD_SCREENSHOTS;

async function shot(page, name) {
  if (!SHOTS) return;
  fs.mkdirSync(SHOTS, { recursive: true });
  await page.screenshot({ path: path.join(SHOTS, `${name}.png`) });
}

const PASSWORD = 'мой пароль';

// Waits until the main pane's text matches the pattern.
async function waitForPaneMatch(page, pattern, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const text = await paneText(page);
    if (pattern.test(text)) return text;
    if (Date.now() > deadline) throw new Error(`the main pane never matched ${pattern}: ${text}`);
    await page.waitForTimeout(50);
  }
}

async function logIn(page, number) {
  const frame = mainFrame(page);
  await frame.locator('input[name=schet]').fill(number);
  await frame.locator('input[name=passschet]').fill(PASSWORD);
  await frame.locator('input[value="Войти"]').click();
  return waitForPaneText(page, 'wb', 'Управление счётом');
}

test('an account is opened, filled, left and entered again', () => withGame(async ({ page }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  await createCharacter(page, 'Вкладчик');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await takeTheGift(page);

  await mainFrame(page).locator('a', { hasText: 'Банк' }).click();
  await waitForPaneText(page, 'wb', 'Хотите открыть свой счёт?');
  await mainFrame(page).locator('input[value="Открыть счёт"]').click();
  const opening = await waitForPaneText(page, 'wb', 'Запишите номер вашего счёта');
  const number = opening.match(/Запишите номер вашего счёта: (\d+)/)[1];
  assert.ok(Number(number) >= 12938, number);
  await mainFrame(page).locator('input[name=passschet]').fill(PASSWORD);
  await mainFrame(page).locator('input[value="    Открыть счёт    "]').click();
  const entry = await waitForPaneText(page, 'wb', `Ваш счёт: ${number}`);
  assert.match(entry, /Деньги: 7 кр\./);

  let account = await logIn(page, number);
  assert.match(account, /При себе наличных:\s*7 кр\., 0 \.екр/);
  await mainFrame(page).locator('input[name=klvkr]').fill('5');
  await mainFrame(page).locator('input[value="Положить кредиты на счет"]').click();
  account = await waitForPaneMatch(page, /Кредитов:\s*5\b/);
  assert.match(account, /При себе наличных:\s*2 кр\./);
  // With money in the account it cannot be closed.
  assert.equal(await mainFrame(page).locator('input[name=close]').count(), 0);
  // Only whole amounts move: a part of a credit is refused with a word of what the bank takes.
  await mainFrame(page).locator('input[name=klvkr]').fill('0.4');
  await mainFrame(page).locator('input[value="Положить кредиты на счет"]').click();
  const box = await waitForBox(page);
  assert.equal(box.text, 'Банк принимает только целые суммы — не меньше 1 кр., без дробной части.');
  assert.equal(box.kind, 'warning');
  await shot(page, 'bank-fraction-1024');
  await answerBox(page, 'ОК');
  account = await waitForPaneMatch(page, /Кредитов:\s*5\b/);
  assert.match(account, /При себе наличных:\s*2 кр\./);

  // Back to the hall: the account is logged out and opens only with the password.
  await mainFrame(page).locator('input[value="Вернуться"]').click();
  await waitForPaneText(page, 'wb', `Ваш счёт: ${number}`);
  account = await logIn(page, number);
  assert.match(account, /Кредитов:\s*5\b/);

  const html = await mainFrame(page).content();
  assert.ok(!html.includes(PASSWORD), 'the password is on the page');
  assert.ok(!html.includes('мой%20пароль'), 'the password is on the page');
  assert.ok(!mainFrame(page).url().includes('%D0%BF%D0%B0%D1%80'), mainFrame(page).url());
}));
