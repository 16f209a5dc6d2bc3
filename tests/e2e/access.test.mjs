// How the user's browser gets into the game: the program opens it on a small page in the user's
// private runtime folder (the address's one-time key is in that file, never on a command line),
// the one visit trades the key for a session cookie of its own, and the key then grants nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { newContext, startGame, waitForShell } from './support/game.mjs';

// A stand-in for xdg-open that only notes what it was asked to open, and a private runtime folder.
function fakeDesktop() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ristgrad-desktop-'));
  const bin = path.join(dir, 'bin');
  const runtime = path.join(dir, 'runtime');
  fs.mkdirSync(bin);
  fs.mkdirSync(runtime, { mode: 0o700 });
  const opened = path.join(dir, 'opened');
  fs.writeFileSync(path.join(bin, 'xdg-open'),
    `#!/bin/sh\nprintf '%s\\n' "$@" > "${opened}.part" && mv "${opened}.part" "${opened}"\n`, { mode: 0o755 });
  return {
    runtime,
    env: { ...process.env, PATH: `${bin}${path.delimiter}${process.env.PATH}`, XDG_RUNTIME_DIR: runtime },
    // The arguments xdg-open got, once it got them.
    async arguments() {
      for (let i = 0; i < 400 && !fs.existsSync(opened); i++) await new Promise((r) => setTimeout(r, 50));
      return fs.readFileSync(opened, 'utf8').split('\n').filter((l) => l !== '');
    },
    remove() { fs.rmSync(dir, { recursive: true, force: true }); },
  };
}

async function waitUntil(check, what) {
  for (let i = 0; i < 200; i++) {
    if (check()) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`never: ${what}`);
}

// A plain request to the game (no browser), with the given headers.
function status(game, target, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.get({ host: '127.0.0.1', port: game.port, path: target, headers: { Host: new URL(game.origin).host, ...headers } },
      (res) => { res.resume(); resolve(res.statusCode); });
    req.on('error', reject);
  });
}

test('the browser is opened on a private page whose key lets one visit in', async () => {
  const desktop = fakeDesktop();
  const game = await startGame({ open: false, opensBrowser: true, env: desktop.env });
  try {
    // One argument: a file of the private runtime folder, readable by the user alone. No key
    // travels on the command line.
    const args = await desktop.arguments();
    assert.equal(args.length, 1, args.join(' '));
    const file = args[0];
    assert.equal(path.dirname(file), desktop.runtime);
    assert.ok(!file.includes(game.token) && !file.includes('?t='), file);
    assert.equal(fs.statSync(file).mode & 0o777, 0o600);
    const page = fs.readFileSync(file, 'utf8');
    const link = /url=(http:\/\/[^"]+)"/.exec(page)[1];
    const key = new URL(link).searchParams.get('t');
    assert.equal(new URL(link).origin, game.origin);
    assert.match(key, /^[0-9a-f]{32}$/);
    assert.notEqual(key, game.token, 'the browser has a key of its own');

    // The browser opens the file; the page sends it on to the game, which sets its cookie.
    const tab = await game.context.newPage();
    await tab.goto(`file://${file}`);
    await tab.waitForURL(`${game.origin}/`);
    await waitForShell(tab);
    const cookies = await game.context.cookies(game.origin);
    const cookie = cookies.find((c) => c.name === `ristgrad_${game.port}`);
    assert.ok(cookie, 'the game set its cookie');
    assert.match(cookie.value, /^[0-9a-f]{32}$/);
    assert.ok(![key, game.token].includes(cookie.value), 'the cookie is a key');
    assert.equal(cookie.httpOnly, true);
    assert.equal(cookie.sameSite, 'Strict');
    // The key is used: its file goes, and the key opens nothing again, in another browser or in
    // the header.
    await waitUntil(() => !fs.existsSync(file), 'the redirect file is removed');
    const stranger = await (await newContext(game.browser)).newPage();
    const again = await stranger.goto(link);
    assert.equal(again.status(), 403);
    await stranger.context().close();
    assert.equal(await status(game, `/?t=${key}`), 403);
    assert.equal(await status(game, '/p/wb/', { 'X-Ristgrad-Token': key }), 403);
    // With a browser of its own, the printed key is a one-time key like any other: it is no
    // header for automation.
    assert.equal(await status(game, '/p/wb/', { 'X-Ristgrad-Token': game.token }), 403);
    assert.equal(await status(game, '/p/wb/', { Cookie: `ristgrad_${game.port}=${cookie.value}` }), 200);

    // The tab plays on its cookie, a reload included.
    await tab.reload();
    await waitForShell(tab);
    await tab.locator('#win-vhod').waitFor({ state: 'visible' });
  } finally {
    await game.stop();
    desktop.remove();
  }
});

test('a redirect file nobody opened goes with the game', async () => {
  const desktop = fakeDesktop();
  const game = await startGame({ open: false, opensBrowser: true, env: desktop.env });
  let file;
  try {
    [file] = await desktop.arguments();
    assert.ok(fs.existsSync(file));
  } finally {
    await game.stop();
    desktop.remove();
  }
  assert.equal(fs.existsSync(file), false);
});

test('without a browser of its own the printed key is one visit and the header for good', async () => {
  const game = await startGame({ open: false });
  try {
    const tab = await game.context.newPage();
    await tab.goto(game.url);
    await waitForShell(tab);
    assert.equal(await status(game, `/?t=${game.token}`), 403);
    const stranger = await (await newContext(game.browser)).newPage();
    assert.equal((await stranger.goto(game.url)).status(), 403);
    await stranger.context().close();
    for (let i = 0; i < 3; i++) assert.equal(await status(game, '/p/wb/', { 'X-Ristgrad-Token': game.token }), 200);
  } finally {
    await game.stop();
  }
});
