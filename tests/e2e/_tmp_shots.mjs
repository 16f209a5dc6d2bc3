import { createCharacter, mainFrame, navigatePane, waitForPaneText, withGame } from './support/game.mjs';
await withGame(async (game) => {
  const page = game.page;
  await createCharacter(page, 'Тестер');
  await waitForPaneText(page, 'wb', 'Центральная площадь');
  await page.waitForTimeout(500);
  await page.screenshot({ path: '/tmp/shots/main.png' });
  for (const [cmd, text, name] of [['about:invent=1;', 'Рюкзак', 'invent'], ['about:riseParams', 'Характеристики', 'rise'], ['about:vokz', 'CapitalCity', 'vokz'], ['about:nutrb', 'большая', 'nutrb']]) {
    await navigatePane(page, 'wb', cmd);
    await waitForPaneText(page, 'wb', text);
    await page.waitForTimeout(400);
    await page.screenshot({ path: `/tmp/shots/${name}.png` });
  }
  const frame = mainFrame(page);
  await frame.screenshot?.({ path: '/tmp/shots/frame.png' });
});
