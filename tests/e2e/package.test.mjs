// The Debian package as a player gets it: unpacked into a scratch folder, its program started
// from a folder that has nothing to do with the game, with a scratch per-user data folder; a
// character is created and saved, and the save lands in the player's own game folder. And the
// package as Debian judges it: lintian and desktop-file-validate find nothing wrong with it.
//
// RISTGRAD_DEB names the package (./run-tests builds it).
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { test } from 'node:test';
import {
  createCharacter, launchBrowser, newContext, waitForBox, waitForShell,
} from './support/game.mjs';

const deb = process.env.RISTGRAD_DEB;

function start(program, cwd, env) {
  const child = spawn(program, ['--no-browser', '--port', '0'], { cwd, env, stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.once('exit', (code) => resolve(code)));
  const address = new Promise((resolve, reject) => {
    child.once('error', reject);
    exited.then((code) => reject(new Error(`the program ended at start (${code})`)));
    readline.createInterface({ input: child.stdout }).once('line', (line) => resolve(line.trim()));
  });
  return { child, exited, address };
}

test('the unpacked package plays from any folder and saves into the per-user folder',
  { skip: deb ? false : 'RISTGRAD_DEB names no package' }, async () => {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ristgrad-deb-'));
    const root = path.join(scratch, 'root');
    const elsewhere = path.join(scratch, 'somewhere', 'else');
    const data = path.join(scratch, 'data');
    fs.mkdirSync(elsewhere, { recursive: true });
    try {
      execFileSync('dpkg-deb', ['-x', deb, root]);
      const program = path.join(root, 'usr', 'games', 'ristgrad');
      for (const shipped of ['usr/share/ristgrad/shipped.manifest', 'usr/share/applications/ristgrad.desktop',
        'usr/share/icons/hicolor/scalable/apps/ristgrad.svg', 'usr/share/man/man6/ristgrad.6.gz'])
        assert.ok(fs.existsSync(path.join(root, shipped)), shipped);
      const env = { ...process.env, XDG_DATA_HOME: data, HOME: path.join(scratch, 'home') };
      const version = execFileSync(program, ['--version'], { cwd: elsewhere, env }).toString().trim();
      assert.equal(`${version.replace(' ', '_')}_`, path.basename(deb).replace(/[^_]*$/, ''));

      const run = start(program, elsewhere, env);
      const browser = await launchBrowser();
      try {
        const page = await (await newContext(browser)).newPage();
        await page.goto(await run.address);
        await waitForShell(page);
        await createCharacter(page, 'Пакет');
        await page.locator('#menubar .menu-title', { hasText: 'Файл' }).click();
        await page.locator('#menubar .item[data-action="Save"]').click();
        await waitForBox(page, { text: 'Игра успешно сохранена в "Пакет.rgsav" .' });
      } finally {
        await browser.close();
        run.child.kill('SIGTERM');
        await run.exited;
      }
      const game = path.join(data, 'ristgrad');
      assert.ok(fs.statSync(path.join(game, 'Пакет.rgsav')).size > 0);
      // The shipped files were put there; nothing was written where the program was started.
      assert.ok(fs.existsSync(path.join(game, 'shipped.manifest')));
      assert.ok(fs.existsSync(path.join(game, 'ItImages', 'loc_main.gif')));
      assert.deepEqual(fs.readdirSync(elsewhere), []);
    } finally {
      fs.rmSync(scratch, { recursive: true, force: true });
    }
  });

// Runs one of Debian's checkers; the lines of its report that are errors or warnings.
function complaints(program, args, pattern) {
  const run = spawnSync(program, args, { encoding: 'utf8' });
  assert.equal(run.error, undefined, `${program} could not be run (scripts/deps.sh installs it)`);
  const report = `${run.stdout}${run.stderr}`;
  return { status: run.status, report, found: report.split('\n').filter((line) => pattern.test(line)) };
}

test('lintian and desktop-file-validate find no error and no warning in the package',
  { skip: deb ? false : 'RISTGRAD_DEB names no package' }, () => {
    // The package's own overrides (its Windows-1251 page templates) are honoured as Debian would.
    const lintian = complaints('lintian', ['--fail-on', 'error,warning', deb], /^[EW]: /);
    assert.deepEqual(lintian.found, [], lintian.report);
    assert.equal(lintian.status, 0, lintian.report);

    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ristgrad-deb-check-'));
    try {
      execFileSync('dpkg-deb', ['-x', deb, scratch]);
      const entry = path.join(scratch, 'usr', 'share', 'applications', 'ristgrad.desktop');
      const validate = complaints('desktop-file-validate', [entry], /(error|warning): /);
      assert.deepEqual(validate.found, [], validate.report);
      assert.equal(validate.status, 0, validate.report);
    } finally {
      fs.rmSync(scratch, { recursive: true, force: true });
    }
  });
