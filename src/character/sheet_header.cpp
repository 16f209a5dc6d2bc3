// The page header of the character information sheet: style sheet, the small page scripts and
// the opening of the body.
#include "character/sheet.h"

namespace rg {

// Opens the sheet's page as a single literal that ends inside a centred table cell, so text
// appended to it lands in that cell, and the writer must still close cell, row, table and body.
// The scripts share four element ids: setGLine sizes the images HP1 and HP2 to fill 177 pixels
// together, and incHp reads the numbers in HP11 and HP12, adds a hundredth of the maximum, caps it
// and redraws through setGLine. At 50 of 100, HP1 turns yellow and 89 wide, HP2 88; a maximum of 0
// gives red and width 0. In drwfl, -1 leaves out the level or the icon.
const std::string_view kPageHeader =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
    "<style type=\"text/css\">"
    "body{background-color:#dedede;font-family:Verdana,Tahoma,sans-serif;font-size:10pt;"
    "color:#1e1a14}"
    "td{font-family:Verdana,Tahoma,sans-serif;font-size:10pt}"
    "a{color:#3b2f1c}a:hover{color:#a00000}"
    ".date{font-size:8pt;color:#6b5a3a}"
    ".date2{font-size:8pt;color:#003388}"
    ".sysdate{font-size:8pt;color:#a00000;font-weight:bold}"
    ".private{color:#7a4b00;font-weight:bold}"
    ".number{font-family:Tahoma,sans-serif;font-size:8pt}"
    ".dsc{font-size:8pt;color:#5c5c5c}"
    ".ahint{font-size:8pt;color:#3b2f1c;text-decoration:underline dotted}"
    ".B1{color:#0033aa;font-weight:bold}"
    ".B2{color:#aa0000;font-weight:bold}"
    ".ismagic{color:#6a1b9a;font-weight:bold}"
    "#hint2{position:absolute;width:140px;background-color:#FFF6DD;border:1px solid #8c7a52;"
    "padding:3px;font-size:8pt;visibility:hidden;z-index:10}"
    "#hint3{position:absolute;width:240px;background-color:#FFF6DD;border:1px solid #8c7a52;"
    "padding:3px;font-size:8pt;visibility:hidden;z-index:10}"
    "</style>"
    "<script type=\"text/javascript\">"
    "function dv(){document.write('<hr size=1 color=#a89a7a>');}"
    "function setGLine(nowHp,allHp){var img='ItImages/red.gif';"
    "if(allHp>0&&nowHp>allHp*0.66){img='ItImages/green.gif';}"
    "else if(allHp>0&&nowHp>allHp*0.33){img='ItImages/yellow.gif';}"
    "var w1=allHp>0?Math.round(177*Math.min(nowHp,allHp)/allHp):0;"
    "var h1=document.getElementById('HP1');var h2=document.getElementById('HP2');"
    "if(h1){h1.src=img;h1.width=w1;}if(h2){h2.width=177-w1;}}"
    "function drwfl(name,id,level){var s='<b>'+name+'</b>';"
    "if(level!=-1){s+=' ['+level+']';}"
    "if(id!=-1){s+='<img src=\"ItImages/inf.gif\" width=12 height=11 alt=\"Инфо\">';}"
    "document.write(s);}"
    "function incHp(){var n=document.getElementById('HP11');var a=document.getElementById('HP12');"
    "if(!n||!a){return;}var now=parseFloat(n.innerHTML);var all=parseFloat(a.innerHTML);"
    "now=Math.round(now+all/100);if(now>all){now=all;}n.innerHTML=now;setGLine(now,all);}"
    "</script></head><body><br><br><br><table width=100%><tr><td align=center>";

}  // namespace rg
