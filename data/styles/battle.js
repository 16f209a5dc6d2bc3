/* Scripts of the battle hall and the battle page. A page that uses them first sets
   commandBase to its command prefix ('about:' in the template), so the commands they send
   go where the page's own links go. */

var commandBase = window.commandBase || 'about:';

function sendCommand(text) {
  document.location = commandBase + text;
}

function fieldValue(name, fallback) {
  var f = document.getElementsByName(name)[0];
  if (!f) {
    return fallback;
  }
  var v = String(f.value).replace(/^\s+|\s+$/g, '');
  return v === '' ? fallback : v;
}

function fieldChecked(name) {
  var f = document.getElementsByName(name)[0];
  return f && f.checked ? 'true' : 'false';
}

/* --- applications ----------------------------------------------------------------------- */

/* The group application: both team sizes and both level choices. */
function genBattle() {
  sendCommand('startBattle=' + fieldValue('nlogin1', '1') + ';' + fieldValue('nlogin2', '1') +
    ';' + fieldValue('levellogin1', '3') + ';' + fieldValue('levellogin2', '3') + ';' +
    fieldChecked('k') + ';');
}

/* Accepting the open group challenge: three of the user's level on each side. */
function genBattle1() {
  sendCommand('startBattle=' + fieldValue('fufel1', '3') + ';' + fieldValue('fufel2', '3') + ';' +
    fieldValue('supfufel1', '3') + ';' + fieldValue('supfufel2', '3') + ';' +
    fieldChecked('k') + ';');
}

/* Accepting the open single challenge: its challenger is of the user's own level. */
function genBattle2() {
  var radio = document.getElementsByName('gocombat')[0];
  if (radio) {
    radio.checked = true;
  }
  sendCommand('startBattle=1;1;3;3;' + fieldChecked('k') + ';');
}

/* A single application with the chosen level of the opponent. */
function genBattle4() {
  sendCommand('startBattle=1;1;3;' + fieldValue('supfufelomi2', '3') + ';' + fieldChecked('k') +
    ';');
}

/* The accept button of the open group challenge, shown only where the group form is. */
function acceptGroupButton() {
  if (document.getElementsByName('fufel1').length) {
    document.write('<div class="buttons"><input type="button" value="Принять вызов" ' +
      'onclick="genBattle1 ()"> <span class="dsc">встать в команду Игрока 1 (3 на 3)</span></div>');
  }
}

/* --- the zone picker -------------------------------------------------------------------- */

var zoneNames = ['голова', 'грудь', 'живот', 'пояс', 'ноги'];
var picker = { attacks: 0, blocks: 0, attack: [], block: [], next: 0 };

/* Draws the picker into the element with the id "zones": one row of five zones per attack,
   one row of five zones to cover (as many as the character blocks, the oldest choice gives way). */
function zonePicker(attacks, blocks) {
  picker.attacks = attacks > 0 ? attacks : 0;
  picker.blocks = blocks > 0 ? blocks : 0;
  var box = document.getElementById('zones');
  if (!box) {
    return;
  }
  var html = '<table class="zones" cellspacing="0" cellpadding="0"><tr><th></th>';
  for (var z = 0; z < 5; z++) {
    html += '<th>' + (z + 1) + '<br><span>' + zoneNames[z] + '</span></th>';
  }
  html += '</tr>';
  for (var a = 0; a < picker.attacks; a++) {
    picker.attack.push(0);
    html += '<tr class="attack"><td class="what">Удар ' + (picker.attacks > 1 ? a + 1 : '') +
      '</td>';
    for (var z2 = 1; z2 <= 5; z2++) {
      html += '<td><button type="button" class="zone" id="a' + a + '_' + z2 +
        '" onclick="pickAttack(' + a + ',' + z2 + ')" title="Удар: ' + zoneNames[z2 - 1] +
        '"></button></td>';
    }
    html += '</tr>';
  }
  html += '<tr class="block"><td class="what">Защита' +
    (picker.blocks > 1 ? ' (' + picker.blocks + ')' : '') + '</td>';
  for (var z3 = 1; z3 <= 5; z3++) {
    html += '<td><button type="button" class="zone" id="b_' + z3 + '" onclick="pickBlock(' + z3 +
      ')" title="Защита: ' + zoneNames[z3 - 1] + '"></button></td>';
  }
  html += '</tr></table>';
  box.innerHTML = html;
  showChoice();
}

function pickAttack(a, zone) {
  if (a < 0 || a >= picker.attacks) {
    return;
  }
  picker.attack[a] = zone;
  picker.next = (a + 1) % picker.attacks;
  showChoice();
}

function pickBlock(zone) {
  var at = picker.block.indexOf(zone);
  if (at >= 0) {
    picker.block.splice(at, 1);
  } else {
    picker.block.push(zone);
    while (picker.block.length > picker.blocks) {
      picker.block.shift();
    }
  }
  showChoice();
}

function attackString() {
  var s = '';
  for (var i = 0; i < picker.attack.length; i++) {
    s += picker.attack[i] > 0 ? String(picker.attack[i]) : '';
  }
  return s;
}

function blockString() {
  return picker.block.join('');
}

function choiceComplete() {
  return attackString().length == picker.attacks && picker.block.length == picker.blocks;
}

function showChoice() {
  for (var a = 0; a < picker.attacks; a++) {
    for (var z = 1; z <= 5; z++) {
      var b = document.getElementById('a' + a + '_' + z);
      if (b) {
        b.className = picker.attack[a] == z ? 'zone on' : 'zone';
      }
    }
  }
  for (var z2 = 1; z2 <= 5; z2++) {
    var bb = document.getElementById('b_' + z2);
    if (bb) {
      bb.className = picker.block.indexOf(z2) >= 0 ? 'zone on' : 'zone';
    }
  }
  var hitButton = document.getElementById('hitButton');
  if (hitButton) {
    hitButton.className = choiceComplete() ? 'strike ready' : 'strike';
  }
  var warn = document.getElementById('zoneWarn');
  if (warn && choiceComplete()) {
    warn.innerHTML = '';
  }
}

/* Tells what is missing; true when the choice is complete. */
function checkChoice() {
  if (choiceComplete()) {
    return true;
  }
  var missing = [];
  var attacksLeft = picker.attacks - attackString().length;
  var blocksLeft = picker.blocks - picker.block.length;
  if (attacksLeft > 0) {
    missing.push('зоны удара: ещё ' + attacksLeft);
  }
  if (blocksLeft > 0) {
    missing.push('зоны защиты: ещё ' + blocksLeft);
  }
  var warn = document.getElementById('zoneWarn');
  if (warn) {
    warn.innerHTML = 'Выберите ' + missing.join(', ') + '.';
  }
  return false;
}

var sent = false;

function strike() {
  if (sent || !checkChoice()) {
    return;
  }
  sent = true;
  sendCommand('hit=' + attackString() + ';' + blockString() + ';');
}

/* A spell slot of the figure: the spell with the current zone choice. */
function magic(index) {
  if (sent || !checkChoice()) {
    return;
  }
  sent = true;
  sendCommand('useMagic=' + attackString() + ';' + blockString() + ';' + index + ';');
}

/* A worn item's spell. */
function magicpos(index) {
  if (sent || !checkChoice()) {
    return;
  }
  sent = true;
  sendCommand('usepos=' + attackString() + ';' + blockString() + ';' + index + ';');
}

/* Keys 1 to 5 pick the attack zones in order, Shift with 1 to 5 the blocks, Enter strikes. */
function zoneKey(e) {
  if (!picker.attacks && !picker.blocks) {
    return;
  }
  var t = e.target && e.target.tagName ? e.target.tagName.toLowerCase() : '';
  if (t == 'input' || t == 'textarea' || t == 'select') {
    return;
  }
  var m = /^(?:Digit|Numpad)([1-5])$/.exec(e.code || '');
  if (m && !e.ctrlKey && !e.altKey && !e.metaKey) {
    var zone = parseInt(m[1], 10);
    if (e.shiftKey) {
      pickBlock(zone);
    } else if (picker.attacks > 0) {
      pickAttack(picker.next, zone);
    }
    e.preventDefault();
  } else if (e.key == 'Enter' || e.code == 'NumpadEnter') {
    e.preventDefault();
    strike();
  }
}
document.addEventListener('keydown', zoneKey);

/* --- the fighters above the log --------------------------------------------------------- */

/* Puts a health bar after every fighter's name: the list itself reads
   "<font class=B1>name</font> [hp/max], ...". The opponent at position `target` among the
   living of side 2 is the user's target and is marked. */
function fighterBars(target) {
  var box = document.getElementById('fighters');
  if (!box) {
    return;
  }
  var names = Array.prototype.slice.call(box.getElementsByTagName('font'));
  var foes = 0;
  for (var i = 0; i < names.length; i++) {
    var f = names[i];
    var next = f.nextSibling;
    if (!next || next.nodeType != 3) {
      continue;
    }
    var m = /^\s*\[(-?\d+)\/(-?\d+)\]/.exec(next.nodeValue);
    if (!m) {
      continue;
    }
    var hp = parseInt(m[1], 10);
    var all = parseInt(m[2], 10);
    var share = all > 0 ? Math.max(0, Math.min(1, hp / all)) : 0;
    var bar = document.createElement('span');
    bar.className = 'fbar';
    var fill = document.createElement('span');
    fill.className = share > 0.66 ? 'full' : share > 0.33 ? 'half' : 'low';
    fill.style.width = Math.round(share * 100) + '%';
    bar.appendChild(fill);
    bar.title = hp + '/' + all;
    // Name, bar and figures stay on one line together.
    next.splitText(m[0].length);
    var whole = document.createElement('span');
    whole.className = 'fighter';
    if (f.className == 'B2' && foes++ == target) {
      whole.className = 'fighter target';
      whole.title = 'Ваш противник';
    }
    f.parentNode.insertBefore(whole, f);
    whole.appendChild(f);
    whole.appendChild(bar);
    whole.appendChild(next);
  }
}

/* A fallen user watches the others fight on: the onlooker's page (its button leads back to the
   battle page) comes again by itself every few seconds. */
function watchBattle(url) {
  if (/fiz$/.test(url)) {
    window.setTimeout(function () { document.location = url; }, 3000);
  }
}

/* The target's bar, drawn like the user's. */
function targetLine(nowHp, allHp) {
  var share = allHp > 0 ? Math.max(0, Math.min(1, nowHp / allHp)) : 0;
  var img = share > 0.66 ? 'green' : share > 0.33 ? 'yellow' : 'red';
  var w1 = Math.round(177 * share);
  var t1 = document.getElementById('THP1');
  var t2 = document.getElementById('THP2');
  if (t1) {
    t1.src = 'ItImages/' + img + '.gif';
    t1.width = w1;
    t1.style.display = w1 > 0 ? '' : 'none';
  }
  if (t2) {
    t2.width = 177 - w1;
    t2.style.display = w1 < 177 ? '' : 'none';
  }
}
