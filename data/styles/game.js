/* Scripts shared by the game's page templates. The pages call these functions from their own
   markup; the pages' own inline scripts stay one statement per call. */

/* The game folder's files as this script was loaded from them ("/v/<version>/"): pictures the
   scripts name come from the same set, which the browser keeps. */
var gameFiles = (function () {
  var me = document.currentScript;
  var src = me && me.src ? me.src : '';
  var at = src.lastIndexOf('styles/game.js');
  return at >= 0 ? src.substring(0, at) : '';
})();

/* A divider between two entries of a log. */
function dv() {
  document.write('<hr class="dv">');
}

/* The health bar of the page header: green above two thirds, yellow above one third, red below;
   177 pixels shared between the bar (HP1) and the empty rest (HP2). */
function setGLine(nowHp, allHp) {
  var img = gameFiles + 'ItImages/red.gif';
  if (allHp > 0 && nowHp > allHp * 0.66) {
    img = gameFiles + 'ItImages/green.gif';
  } else if (allHp > 0 && nowHp > allHp * 0.33) {
    img = gameFiles + 'ItImages/yellow.gif';
  }
  var w1 = allHp > 0 ? Math.round(177 * Math.min(Math.max(nowHp, 0), allHp) / allHp) : 0;
  var h1 = document.getElementById('HP1');
  var h2 = document.getElementById('HP2');
  if (h1) {
    h1.src = img;
    h1.width = w1;
    h1.style.display = w1 > 0 ? '' : 'none';
  }
  if (h2) {
    h2.width = 177 - w1;
    h2.style.display = w1 < 177 ? '' : 'none';
  }
}

/* A fighter's name in bold, the level in brackets unless it is -1, and the info icon unless the
   id is -1. */
function drwfl(name, id, level) {
  var s = '<b>' + name + '</b>';
  if (level != -1) {
    s += ' [' + level + ']';
  }
  if (id != -1) {
    s += '<img src="' + gameFiles + 'ItImages/inf.gif" width="12" height="11" alt="Инфо">';
  }
  document.write(s);
}

/* Health comes back on the page as the engine brings it back: every second each regeneration
   that runs (its divisor in `divisors`) adds that share of the maximum while the health is
   below it, fractions carried, never above it. The number shown is the whole part, as the next
   page shows it. */
function startRegen(now, all, divisors) {
  if (divisors === undefined) {
    /* The short form startRegen(divisor): the page's own numbers at the given rate. */
    var d = now > 0 ? now : 100;
    var shownNow = document.getElementById('HP11');
    var shownAll = document.getElementById('HP12');
    now = shownNow ? parseFloat(shownNow.innerHTML) : NaN;
    all = shownAll ? parseFloat(shownAll.innerHTML) : NaN;
    divisors = [d];
    if (isNaN(now) || isNaN(all)) {
      return;
    }
  }
  window.setInterval(function () {
    for (var i = 0; i < divisors.length; i++) {
      if (all > now) {
        now = Math.min(all, now + all / divisors[i]);
      }
    }
    var n = document.getElementById('HP11');
    if (n) {
      n.innerHTML = Math.trunc(now);
    }
    setGLine(now, all);
  }, 1000);
}

/* The floating hint of the portrait and of the figure. */
function hintBox() {
  var box = document.getElementById('hint3');
  if (!box) {
    box = document.createElement('div');
    box.id = 'hint3';
    document.body.appendChild(box);
  }
  return box;
}

function fastshow2(html) {
  var e = window.event;
  var box = hintBox();
  box.innerHTML = html;
  box.style.visibility = 'visible';
  if (e) {
    var x = e.clientX + 14 + window.scrollX;
    var y = e.clientY + 14 + window.scrollY;
    var maxX = window.scrollX + document.documentElement.clientWidth - box.offsetWidth - 4;
    box.style.left = Math.max(0, Math.min(x, maxX)) + 'px';
    box.style.top = y + 'px';
  }
}

function hideshow() {
  var box = document.getElementById('hint3');
  if (box) {
    box.style.visibility = 'hidden';
  }
}

/* The tabs of the raising page: "L1" stats and weapons, "L2" magic, "L3" special abilities. */
function setlevel(id) {
  var ids = ['L1', 'L2', 'L3'];
  for (var i = 0; i < ids.length; i++) {
    var part = document.getElementById(ids[i]);
    var tab = document.getElementById('tab' + ids[i]);
    if (part) {
      part.style.display = ids[i] == id ? '' : 'none';
    }
    if (tab) {
      tab.className = ids[i] == id ? 'tab current' : 'tab';
    }
  }
}

/* Pictures carry their descriptions in "alt"; browsers show "title" as the tooltip. A slot
   picture that cannot be loaded is hidden rather than shown broken. */
document.addEventListener('DOMContentLoaded', function () {
  /* The row of an item just bought is where the buyer was looking: the page opens there. */
  var bought = document.getElementById('bought');
  if (bought && bought.scrollIntoView) {
    bought.scrollIntoView({ block: 'center' });
  }
  var imgs = document.getElementsByTagName('img');
  for (var i = 0; i < imgs.length; i++) {
    if (imgs[i].alt && !imgs[i].title) {
      imgs[i].title = imgs[i].alt;
    }
  }
});
