// SPDX-License-Identifier: GPL-3.0-or-later
// The web build in the machine's Chromium, driven by playwright-core: the page, Form1 beside the
// Linux rendering of the same fonts, typing and the Tab order, "Calcola" in Italian and in
// English, a text box's menu in Italian, an error box and the program going on, Info, the chart window opening, moving, staying
// in sight, maximised and restored, and closing, the keys to the menu bar, "Chiudi"; the chart
// kept on a page dragged past or shrunk; the accessibility tree, and a reader with the message
// boxes, the focus and bad input; phones with touch and their keyboards; the page without JavaScript; the download's progress on
// a slow connection, from a plain static server and from serve.mjs; a second visit from the
// browser's cache; the site kept for a visit with no network; the page's description, touch icon
// and licences, kept with the server stopped; what the start asks of the page beside its first
// frame; and the first frame beside a bare Qt window's (BARE_SITE_DIR, beside SITE_DIR), both from
// Python's plain static server, and the bytes of a first visit.
//   node tests/web/browser_test.mjs SITE_DIR BARE_SITE_DIR REFERENCE_DIR [SCREENSHOT_DIR]
// REFERENCE_DIR holds the offscreen renderings of tools/screenshot, one folder per case (see
// tests/web/test_web.sh). Prints a line per check and the figures; fails on the first miss.
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';
import { serve } from './serve.mjs';

const [siteDir, bareSiteDir, referenceDir, screenshotDir] = process.argv.slice(2);
if (!siteDir || !bareSiteDir || !referenceDir) {
    console.error('usage: node browser_test.mjs SITE_DIR BARE_SITE_DIR REFERENCE_DIR [SCREENSHOT_DIR]');
    process.exit(2);
}
// One plain server for both sites, in the folder that holds them.
const sitesDir = dirname(resolve(siteDir));
if (dirname(resolve(bareSiteDir)) !== sitesDir) {
    console.error('SITE_DIR and BARE_SITE_DIR must be in the same folder');
    process.exit(2);
}
if (screenshotDir)
    mkdirSync(screenshotDir, { recursive: true });

const viewport = { width: 1024, height: 700 };
// Form1's places, in pixels of its client area (15 twips a pixel).
const client = { width: 684, height: 533 };
const at = {
    text1: [160, 55], combo1: [64, 194], text12: [36, 425], calcola: [540, 232],
};
// What is compared with the Linux rendering, in pixels of the client area: every caption, the
// button, the frame of the sketch, and the component pictures with the wires into them.
const regions = {
    Label9: [64, 48, 65, 17], 'Label5(0)': [192, 48, 33, 17], 'Label5(4)': [104, 184, 33, 17],
    'Label5(1)': [200, 184, 33, 17], 'Label5(3)': [224, 248, 33, 17], 'Label5(2)': [304, 248, 33, 17],
    'Label8(0)': [160, 288, 129, 17], Label3: [16, 400, 49, 17], Label4: [360, 400, 49, 17],
    Label6: [440, 40, 201, 65], Label7: [456, 136, 161, 49], Label1: [536, 392, 105, 17],
    Label2: [536, 424, 105, 17], Frame1: [432, 344, 100, 16], Command1: [504, 216, 73, 33],
    Shape1: [18, 26, 80, 24], 'Image1(0)': [116, 332, 89, 41], 'Image3(0)': [124, 372, 81, 33],
    'Image2(0)': [84, 404, 33, 57],
};
// Text is drawn by the same faces through the same FreeType, but the Linux build reaches them
// through fontconfig, which may hint and smooth them otherwise: of a region's pixels, this
// fraction may differ by more than a quarter of the range. A clipped or wrapped caption, another
// face or size, a moved line differs by far more.
const allowedDifference = 0.06;

// The boxes, where a click puts the text cursor.
const boxes = {
    Text1: [160, 55], Text2: [192, 260], Text3: [280, 260], Combo1: [52, 194], Text4: [140, 449],
    Text5: [172, 417], Text6: [260, 449], Text7: [296, 417], Text8: [384, 449], Text9: [176, 329],
    Text10: [292, 329], Text11: [172, 192], Text12: [36, 425],
};
const outputs = ['Text11', 'Text2', 'Text3', 'Text4', 'Text5', 'Text9', 'Text10', 'Text6', 'Text7', 'Text8'];
// The defaults' results, and those of 7.1 MHz, 40 dB, 75 ohm, in the order of outputs, with a point.
const defaultResults = ['65.5', '67.5', '97.5', '62.4', '14.64', '0.181', '0.118', '94.8', '47.2', '44.4'];
const typedResults = ['10.011', '10.437', '15.478', '302.347417840376', '52.9577464788732',
    '2.00704225352113', '1.46830985915493', '473.239436619718', '158.30985915493', '229.107981220657'];
const withSeparator = (texts, separator) => texts.map((t) => t.replace('.', separator));

function check(condition, what) {
    if (!condition) {
        console.error(`FAIL ${what}`);
        process.exit(1);
    }
    console.log(`ok   ${what}`);
}

// A rectangle of a picture as a picture of its own.
function decodeRegion(picture, x0, y0, width, height) {
    const rgba = new Uint8Array(width * height * 4);
    for (let y = 0; y < height; ++y) {
        const from = ((y0 + y) * picture.width + x0) * 4;
        rgba.set(picture.rgba.subarray(from, from + width * 4), y * width * 4);
    }
    return { width, height, rgba };
}

const reference = (name, file = 'form1.png') => decodePng(readFileSync(join(referenceDir, name, file)));

function differingFraction(page, pageX, pageY, picture, x0, y0, width, height) {
    let differing = 0;
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const p = ((pageY + y) * page.width + pageX + x) * 4;
            const r = ((y0 + y) * picture.width + x0 + x) * 4;
            if (pageX + x >= page.width || pageY + y >= page.height) {
                ++differing;
                continue;
            }
            const d = Math.max(Math.abs(page.rgba[p] - picture.rgba[r]),
                Math.abs(page.rgba[p + 1] - picture.rgba[r + 1]),
                Math.abs(page.rgba[p + 2] - picture.rgba[r + 2]));
            if (d > 64)
                ++differing;
        }
    }
    return differing / (width * height);
}

let clientTop = 0; // where Form1's client area starts on the page, below its menu bar

// The client area of Form1 on the page against a rendering: the regions that differ too much.
function compareForm1(page, picture) {
    const pictureTop = picture.height - client.height;
    const worst = { name: '', fraction: 0 };
    const differing = [];
    for (const [name, [x, y, w, h]] of Object.entries(regions)) {
        const fraction = differingFraction(page, x, clientTop + y, picture, x, pictureTop + y, w, h);
        if (fraction > worst.fraction)
            Object.assign(worst, { name, fraction });
        if (fraction > allowedDifference)
            differing.push(`${name} ${(100 * fraction).toFixed(1)} %`);
    }
    return { differing, worst: `${worst.name} ${(100 * worst.fraction).toFixed(1)} %` };
}

const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const server = await serve(siteDir);
const origin = `http://127.0.0.1:${server.address().port}`;
// As root, Chromium's sandbox cannot start.
const browser = await chromium.launch({
    executablePath: chromiumPath,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});

// Form1's frame (Shape1, (0, 192, 192)) on the canvas: the first frame is drawn.
function showsForm1(picture) {
    for (let y = 10; y < 80; ++y) {
        const i = (y * picture.width + 26) * 4;
        if (picture.rgba[i] === 0 && picture.rgba[i + 1] === 192 && picture.rgba[i + 2] === 192)
            return true;
    }
    return false;
}

// Screenshots until one holds Form1's first frame, or the time since `started` is up.
async function untilForm1Shown(page, started, limit = 60000) {
    while (!showsForm1(decodePng(await page.screenshot())) && Date.now() - started < limit)
        await page.waitForTimeout(20);
}

async function open(locale) {
    const context = await browser.newContext({ viewport, locale });
    // A box's text is read as the user would take it: selected and copied.
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const started = Date.now();
    await page.goto(`${origin}/`);
    const loadingLine = await page.textContent('#message');
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
    await untilForm1Shown(page, started);
    const firstFrame = Date.now() - started;
    return { context, page, errors, loadingLine, firstFrame };
}

async function shot(page, name) {
    const bytes = await page.screenshot();
    if (screenshotDir)
        writeFileSync(join(screenshotDir, `web-${name}.png`), bytes);
    return decodePng(bytes);
}

const click = (page, [x, y]) => page.mouse.click(x, clientTop + y);
const settle = (page) => page.waitForTimeout(300);
const noCopy = '\u2014 nothing copied \u2014';
async function copied(page) {
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+C');
    await page.waitForTimeout(60);
    return page.evaluate(() => navigator.clipboard.readText());
}
async function readBox(page, name) {
    await page.evaluate((text) => navigator.clipboard.writeText(text), noCopy);
    await click(page, boxes[name]);
    return copied(page);
}
async function retype(page, name, text) {
    await click(page, boxes[name]);
    await page.keyboard.press('Control+A');
    await page.keyboard.type(text);
}
async function readOutputs(page) {
    const texts = [];
    for (const name of outputs)
        texts.push(await readBox(page, name));
    return texts;
}
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const calcola = async (page) => {
    await click(page, at.calcola);
    await settle(page);
};
const middleChanged = (a, b) => differingFraction(a, 200, 150, b, 200, 150, 600, 350);

// ---- Italian
const it = await open('it-IT');
const { page } = it;
check(await page.title() === 'Calcolo filtri a funzione ellittica', 'the page is titled as Form1');
check(await page.$eval('link[rel=icon]', (l) => l.href.endsWith('.png')), 'the page has the icon');
check(/^Caricamento/.test(it.loadingLine), `the loading line is Italian: "${it.loadingLine}"`);
const canvasBox = await page.$eval('#screen', (c) => [c.clientWidth, c.clientHeight]);
check(canvasBox[0] === viewport.width && canvasBox[1] === viewport.height, 'the canvas fills the page');
await settle(page);

// The client area's top on the page: where the captions match the start rendering best.
const start = reference('start');
const atStart = await shot(page, 'start');
let best = Infinity;
for (let top = 10; top <= 40; ++top) {
    const [x, y, w, h] = regions.Label6;
    const f = differingFraction(atStart, x, top + y, start, x, start.height - client.height + y, w, h);
    if (f < best) {
        best = f;
        clientTop = top;
    }
}
console.log(`     Form1's client area starts ${clientTop} px down the page, below the menu bar`);
let comparison = compareForm1(atStart, start);
check(comparison.differing.length === 0,
    `at start Form1's captions and drawing match the Linux rendering (worst ${comparison.worst}; ${comparison.differing})`);
const results = await readOutputs(page);
check(results.every((t) => t === '0'), 'every output reads 0');

await calcola(page);
comparison = compareForm1(await shot(page, 'calcola-it'), reference('calc-it'));
check(comparison.differing.length === 0, `after "Calcola" too (worst ${comparison.worst}; ${comparison.differing})`);
let texts = await readOutputs(page);
check(same(texts, withSeparator(defaultResults, ',')), `"Calcola" in it-IT writes ${texts.join(' ')}`);

// Typing, then the Tab order through boxes that all hold texts of their own.
await retype(page, 'Text1', '7,1');
await retype(page, 'Combo1', '40');
await retype(page, 'Text12', '75');
await calcola(page);
texts = await readOutputs(page);
check(same(texts, withSeparator(typedResults, ',')), `typed 7,1 MHz, 40 dB, 75 ohm: ${texts.join(' ')}`);
const holds = {};
for (const name of Object.keys(boxes))
    holds[name] = await readBox(page, name);
const cycle = ['Text2', 'Text3', 'Combo1', 'Text4', 'Text5', 'Text6', 'Text7', 'Text8', 'Text9',
    'Text10', 'Command1', 'Text11', 'Text12', 'Text1'];
await click(page, boxes.Text1);
const reached = [];
// A stop with no text to copy (the button) leaves what the last one copied.
let last = holds.Text1;
for (let i = 0; i < cycle.length; ++i) {
    await page.keyboard.press('Tab');
    const text = await copied(page);
    reached.push(text === last ? 'Command1' : Object.keys(holds).find((name) => holds[name] === text) ?? text);
    last = text;
}
check(same(reached, cycle), `Tab from Text1 goes ${reached.join(', ')}`);

// An error box, and the program going on: what was written before the failure stays, and the
// box takes the input while it is up.
await retype(page, 'Text1', '50');
await retype(page, 'Combo1', '35');
await retype(page, 'Text12', 'x');
const beforeBox = await shot(page, 'before-error');
await calcola(page);
const withBox = await shot(page, 'error');
check(middleChanged(withBox, beforeBox) > 0.03, 'impedance "x": an error box comes up');
await page.keyboard.type('yz');
await click(page, boxes.Text1);
await page.keyboard.type('9');
await settle(page);
check(middleChanged(await shot(page, 'error-still'), withBox) < 0.01, 'typing and clicking elsewhere leave it up');
await page.keyboard.press('Enter');
await settle(page);
check(middleChanged(await shot(page, 'after-error'), beforeBox) < 0.01, 'Enter closes it');
texts = await readOutputs(page);
const partial = [...withSeparator(defaultResults, ',').slice(0, 3), ...withSeparator(typedResults, ',').slice(3)];
check(same(texts, partial), `the frequencies were written, the components kept theirs: ${texts.join(' ')}`);
check(await readBox(page, 'Text1') === '50' && await readBox(page, 'Text12') === 'x', 'the inputs kept theirs');
await retype(page, 'Text12', '50');
await calcola(page);
texts = await readOutputs(page);
check(same(texts, withSeparator(defaultResults, ',')), 'the program goes on: "Calcola" with 50 ohm');

// Info: a box over Form1, the texts as they were once it is closed.
const beforeInfo = await shot(page, 'before-info');
await page.mouse.click(63, clientTop / 2);
await settle(page);
check(middleChanged(await shot(page, 'info'), beforeInfo) > 0.03, '"Info" brings up its box');
await page.keyboard.press('Enter');
await settle(page);
check(middleChanged(await shot(page, 'after-info'), beforeInfo) < 0.01, 'Enter closes it');
check(same(await readOutputs(page), withSeparator(defaultResults, ',')), 'and the outputs are as they were');

// The chart window: over the page at its stored place and size, under its title bar.
const chart = reference('start', 'form2.png');
const chartMatch = (picture, x, y) => differingFraction(picture, x, y, chart, 0, 0, chart.width - 3, chart.height - 1);
await page.mouse.click(150, clientTop / 2);
await settle(page);
let withChart = await shot(page, 'chart');
// The stored place is 1770 and 1860 twips from the screen's corner: 118, 124 pixels.
let chartAt = null;
for (let dy = 0; dy <= 40 && !chartAt; ++dy) {
    for (let dx = -6; dx <= 6 && !chartAt; ++dx) {
        if (chartMatch(withChart, 118 + dx, 124 + dy) < 0.02)
            chartAt = [118 + dx, 124 + dy];
    }
}
check(chartAt !== null, `"Costruire bobine" shows the chart at its stored place (${chartAt}) at its stored size`);
const barPixel = ((chartAt[1] - 10) * withChart.width + chartAt[0] + 100) * 4;
check(withChart.rgba[barPixel + 2] > withChart.rgba[barPixel] + 40, 'under a title bar');
await page.mouse.move(chartAt[0] + 150, chartAt[1] - 10);
await page.mouse.down();
await page.mouse.move(chartAt[0] + 350, chartAt[1] + 40, { steps: 10 });
await page.mouse.up();
await settle(page);
withChart = await shot(page, 'chart-moved');
check(chartMatch(withChart, chartAt[0] + 200, chartAt[1] + 50) < 0.02, 'dragging the title bar moves it');
const closeButton = [chartAt[0] + 200 + chart.width - 8, chartAt[1] + 50 - 10];
await page.mouse.click(...closeButton);
await settle(page);
comparison = compareForm1(await shot(page, 'chart-closed'), reference('calc-it'));
check(comparison.differing.length === 0, `its close button closes it, Form1 as it was (worst ${comparison.worst})`);
await page.mouse.click(150, clientTop / 2);
await settle(page);
check(chartMatch(await shot(page, 'chart-again'), ...chartAt) < 0.02, 'opened again, it is back at its stored place');

// Form1 fills the page, yet a click on it leaves the chart in sight; the menu makes it the
// active window again, its title bar lit.
const titleLit = (picture, [x, y]) => {
    const i = ((y - 10) * picture.width + x + 100) * 4;
    return picture.rgba[i + 2] > picture.rgba[i] + 40;
};
await click(page, boxes.Text1);
await settle(page);
withChart = await shot(page, 'chart-behind');
check(chartMatch(withChart, ...chartAt) < 0.02 && !titleLit(withChart, chartAt),
    'a click on Form1 leaves the chart window in sight, no longer active');
await page.keyboard.press('End');
await page.keyboard.type('1');
check(await readBox(page, 'Text1') === '501', 'and Form1 has the keyboard');
await retype(page, 'Text1', '50');
await page.mouse.click(150, clientTop / 2);
await settle(page);
withChart = await shot(page, 'chart-front');
check(chartMatch(withChart, ...chartAt) < 0.02 && titleLit(withChart, chartAt),
    '"Costruire bobine" makes it the active window again');

// Maximised, over the whole page, and restored by the button that takes the place of
// "maximise" on its title bar.
const buttonsY = chartAt[1] - 10;
const maximise = [chartAt[0] + chart.width - 8 - 17, buttonsY];
await page.mouse.click(...maximise);
await settle(page);
const maximised = await shot(page, 'chart-maximised');
let maximisedAt = null;
for (let dy = 0; dy <= 40 && !maximisedAt; ++dy) {
    for (let dx = 0; dx <= 8 && !maximisedAt; ++dx) {
        if (chartMatch(maximised, dx, dy) < 0.02)
            maximisedAt = [dx, dy];
    }
}
check(maximisedAt !== null && chartMatch(maximised, ...chartAt) > 0.2,
    `its maximise button puts it over the whole page (${maximisedAt})`);
const restore = [viewport.width - 10 - 17, maximisedAt[1] - 10];
// The restore button is drawn: dark pixels of its picture on the lit title bar.
let dark = 0;
for (let y = restore[1] - 4; y <= restore[1] + 4; ++y) {
    for (let x = restore[0] - 4; x <= restore[0] + 4; ++x)
        dark += maximised.rgba[(y * maximised.width + x) * 4] < 80 ? 1 : 0;
}
check(dark >= 8, `the maximised title bar shows a restore button (${dark} dark pixels)`);
await page.mouse.click(...restore);
await settle(page);
check(chartMatch(await shot(page, 'chart-restored'), ...chartAt) < 0.02,
    'which puts it back where it was, at its size');

// The keyboard: Alt with a letter types nothing; Alt or F10 takes it to the menu bar, the
// arrows move along it, Down opens "File", Escape goes back to the box.
await click(page, boxes.Text1);
await page.keyboard.press('End');
for (const letter of ['f', 'i', 'c'])
    await page.keyboard.press(`Alt+${letter}`);
await settle(page);
check(await readBox(page, 'Text1') === '50', 'Alt+F, Alt+I, Alt+C type nothing into the box');
const menuBar = (picture) => decodeRegion(picture, 0, 0, 260, clientTop);
const atBoxShot = await shot(page, 'keys-box');
const atBox = menuBar(atBoxShot);
const lit = (picture, x) => {
    // Of the bar's pixels around an item's caption, how many are the highlight's (blue) colour.
    let count = 0;
    for (let y = 2; y < clientTop - 2; ++y) {
        for (let dx = -3; dx <= 3; ++dx) {
            const i = (y * picture.width + x + dx) * 4;
            count += picture.rgba[i + 2] > picture.rgba[i] + 60 ? 1 : 0;
        }
    }
    return count;
};
check(lit(atBox, 20) === 0 && lit(atBox, 63) === 0, 'the menu bar shows no item reached');
for (const [key, name] of [['Alt', 'Alt'], ['F10', 'F10']]) {
    await page.keyboard.press(key);
    await settle(page);
    const reached = menuBar(await shot(page, `keys-${name}`));
    check(lit(reached, 20) > 20 && lit(reached, 63) === 0, `${name} takes the keyboard to "File" on the menu bar`);
    await page.keyboard.press('ArrowRight');
    await settle(page);
    const moved = menuBar(await shot(page, `keys-${name}-right`));
    check(lit(moved, 20) === 0 && lit(moved, 63) > 20, 'the right arrow goes on to "Info"');
    await page.keyboard.press('Escape');
    await settle(page);
    check(lit(menuBar(await shot(page, `keys-${name}-escape`)), 63) === 0, 'Escape leaves the bar');
    await page.keyboard.press('End');
    await page.keyboard.type('2');
    check(await readBox(page, 'Text1') === '502', 'and gives the keyboard back to the box');
    await retype(page, 'Text1', '50');
}
await page.keyboard.press('F10');
await page.keyboard.press('ArrowDown');
await settle(page);
const opened = await shot(page, 'keys-file-open');
check(differingFraction(opened, 0, clientTop, atBoxShot, 0, clientTop, 80, 30) > 0.05,
    'Down opens "File" with its "Chiudi"');
await page.keyboard.press('Escape');
await page.keyboard.press('Escape');
await settle(page);
await page.keyboard.press('End');
await page.keyboard.type('3');
check(await readBox(page, 'Text1') === '503', 'and Escape twice goes back to the box');
await retype(page, 'Text1', '50');

// "Chiudi", with the chart window open: the page says that the program has ended and offers
// to start it again.
await page.mouse.click(22, clientTop / 2);
await settle(page);
await page.mouse.click(40, clientTop + 12);
await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 5000 });
check(await page.textContent('#message') === 'Il programma è terminato.', '"Chiudi" ends it, and the page says so');
await page.click('#again');
await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
check(true, 'and starts it again');
check(it.errors.length === 0, `no page error (${it.errors.join('; ')})`);
await it.context.close();

// ---- English: points instead of commas.
const en = await open('en-US');
await settle(en.page);
await calcola(en.page);
texts = await readOutputs(en.page);
check(same(texts, defaultResults), `"Calcola" in en-US writes ${texts.join(' ')}`);
// A text box's own menu is Qt's, in Italian whatever the browser's language: its items as
// Chromium's accessibility tree reads them from the page's mirror, without the shortcut beside.
{
    const session = await en.context.newCDPSession(en.page);
    const menus = async () => {
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        const menu = nodes.find((n) => !n.ignored && n.role?.value === 'menu');
        return menu ? nodes.filter((n) => menu.childIds.includes(n.nodeId))
            .map((n) => (n.name?.value ?? '').replace(/\s+Ctrl\+\S+$/, '')) : null;
    };
    await en.page.mouse.click(boxes.Text1[0], clientTop + boxes.Text1[1], { button: 'right' });
    await settle(en.page);
    const items = await menus();
    check(same(items, ['Annulla', 'Rifai', 'Taglia', 'Copia', 'Incolla', 'Elimina', 'Seleziona tutto']),
        `a text box's menu is Italian in en-US: ${items?.join(', ')}`);
    await en.page.keyboard.press('Escape');
    await settle(en.page);
    check(await menus() === null, 'and Escape closes it');
}
check(en.errors.length === 0, 'no page error');
await en.context.close();

// ---- A screen reader's view, through Chromium's accessibility tree: every control of both
// windows and of a message box with its role, Italian name and value, and "Calcola" pressed there.
{
    const { context, page: reader, errors } = await open('it-IT');
    await settle(reader);
    const session = await context.newCDPSession(reader);
    const tree = async () => {
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        return nodes.filter((n) => !n.ignored && n.role).map((n) => ({
            role: n.role.value, name: n.name?.value ?? '', value: n.value?.value ?? '',
            description: n.description?.value ?? '', dom: n.backendDOMNodeId,
        }));
    };
    const onElement = async (node, body, ...args) => {
        const { object } = await session.send('DOM.resolveNode', { backendNodeId: node.dom });
        await session.send('Runtime.callFunctionOn', {
            objectId: object.objectId, functionDeclaration: body,
            arguments: args.map((value) => ({ value })),
        });
        await settle(reader);
    };
    const press = (node) => onElement(node, 'function () { this.click(); }');
    const type = (node, text) => onElement(node,
        'function (text) { this.focus(); this.value = text; this.dispatchEvent(new Event("input")); }', text);
    const find = (nodes, role, name) => nodes.find((n) => n.role === role && n.name === name);
    const inputs = ['Frequenza di taglio in MHz', 'Impedenza in ohm'];

    let nodes = await tree();
    const textboxes = nodes.filter((n) => n.role === 'textbox');
    const named = (role) => nodes.filter((n) => n.role === role).map((n) => n.name);
    check(find(nodes, 'region', 'Calcolo filtri a funzione ellittica') !== undefined &&
        textboxes.length === 12 && textboxes.every((n) => n.name.length > 0),
    `Form1 and its twelve text boxes, each named: ${textboxes.map((n) => `"${n.name}" ${n.value}`).join(', ')}`);
    check(find(nodes, 'textbox', inputs[0])?.value === '50' && find(nodes, 'textbox', inputs[1])?.value === '50' &&
        find(nodes, 'combobox', 'Attenuazione in dB')?.value === '35' &&
        textboxes.filter((n) => !inputs.includes(n.name)).every((n) => n.value === '0'),
    'the inputs hold their defaults, the outputs 0');
    check(find(nodes, 'button', 'Calcola') && find(nodes, 'group', 'Simbologia') &&
        same(named('menuitem'), ['File', 'Info', 'Costruire bobine']) &&
        ['freq.di taglio', 'ZORVEQ', 'Induttore in uH', 'Capacità in pF'].every((t) => nodes.some((n) => n.name === t)),
    `the button, the legend, the menu bar (${named('menuitem').join(', ')}) and the captions`);

    await press(find(nodes, 'button', 'Calcola'));
    nodes = await tree();
    const values = nodes.filter((n) => n.role === 'textbox' && !inputs.includes(n.name)).map((n) => n.value);
    const sorted = (list) => [...list].sort();
    check(same(sorted(values), sorted(withSeparator(defaultResults, ','))),
        `"Calcola" pressed through it writes, read back through it: ${values.join(' ')}`);

    await type(find(nodes, 'textbox', inputs[1]), 'x');
    await press(find(await tree(), 'button', 'Calcola'));
    nodes = await tree();
    const box = nodes.find((n) => n.role === 'dialog' || n.role === 'alertdialog');
    check(box && box.name === 'Calcolo filtri a funzione ellittica' &&
        nodes.some((n) => n.name === 'Tipo non corrispondente') && find(nodes, 'button', 'OK'),
    `typed "x" through it, the error box is read: ${box?.role} "${box?.name}", "Tipo non corrispondente", OK`);
    await press(find(nodes, 'button', 'OK'));
    nodes = await tree();
    check(!nodes.some((n) => n.role === 'dialog' || n.role === 'alertdialog'), 'and its OK pressed there closes it');
    await type(find(nodes, 'textbox', inputs[1]), '50');

    await press(find(nodes, 'menuitem', 'Costruire bobine'));
    nodes = await tree();
    const chart = find(nodes, 'region', 'induttori');
    check(chart && /^Grafico per avvolgere bobine/.test(chart.description),
        `"Costruire bobine" through it: the window "induttori", described "${chart?.description.slice(0, 40)}…"`);
    check(errors.length === 0, `no page error (${errors.join('; ')})`);
    await context.close();
}

// ---- The chart window never lost: dragged towards the page's right edge, its title bar stays on
// the page; the page shrunk to 640×480, it is still there, within what the page scrolls to; and
// "Costruire bobine" makes it the active window there, its title bar lit where it is.
{
    const { context, page: chartPage, errors } = await open('it-IT');
    await settle(chartPage);
    // Where the chart's client area is, as the program says: its window in the mirror.
    const chartPlace = () => chartPage.evaluate(() => {
        const window = [...document.querySelectorAll('#mirror [data-role=region]')]
            .find((w) => w.getAttribute('aria-label') === 'induttori');
        return window && ['left', 'top', 'width', 'height'].map((side) => parseInt(window.style[side], 10));
    });
    const pageSize = () => chartPage.evaluate(() => [document.getElementById('screen').clientWidth,
        document.getElementById('screen').clientHeight]);
    // The title bar above the client area, 10 pixels up: all of it on the page, its buttons too.
    const titleBarOnPage = ([x, y, width], [pageWidth, pageHeight]) =>
        x >= 0 && x + width <= pageWidth && y - 20 >= 0 && y <= pageHeight;
    await chartPage.mouse.click(150, clientTop / 2);
    await settle(chartPage);
    const [x, y] = await chartPlace();
    await chartPage.mouse.move(x + 150, y - 10);
    await chartPage.mouse.down();
    await chartPage.mouse.move(x + 1000, y + 40, { steps: 20 });
    await chartPage.mouse.up();
    await settle(chartPage);
    let place = await chartPlace();
    let size = await pageSize();
    check(titleBarOnPage(place, size), `dragged 850 pixels right, the chart's title bar stays on the ${size.join('×')} page ` +
        `(its client area at ${place.join(', ')})`);
    await chartPage.setViewportSize({ width: 640, height: 480 });
    await chartPage.waitForTimeout(600);
    place = await chartPlace();
    size = await pageSize();
    check(titleBarOnPage(place, size), `the page shrunk to 640×480, the chart is still on the page of ${size.join('×')} ` +
        `(${place.join(', ')})`);
    await click(chartPage, boxes.Text1);
    await chartPage.mouse.click(150, clientTop / 2);
    await settle(chartPage);
    place = await chartPlace();
    const picture = decodePng(await chartPage.screenshot({ fullPage: true }));
    if (screenshotDir)
        writeFileSync(join(screenshotDir, 'web-chart-small-page.png'), await chartPage.screenshot({ fullPage: true }));
    const i = ((place[1] - 10) * picture.width + place[0] + 100) * 4;
    check(titleBarOnPage(place, await pageSize()) && picture.rgba[i + 2] > picture.rgba[i] + 40,
        `and "Costruire bobine" makes it the active window there, its title bar lit at ${place[0] + 100}, ${place[1] - 10}`);
    check(errors.length === 0, `no page error (${errors.join('; ')})`);
    await context.close();
}

// ---- A screen reader and the message boxes: "Calcola" pressed through the mirror while each box
// is up, by click() and by Enter, leaves the page answering and the box the one modal dialog, with
// the focus; Tab in the program moves the reader's focus box by box; the menu bar comes first. And
// bad input as on the desktop: a 1 MB paste and a burst of presses leave the page answering.
{
    const { context, page: reader, errors } = await open('it-IT');
    // A frozen page answers nothing, not even the questions below.
    let doing = 'starting';
    const watchdog = setTimeout(() => check(false, `the page answers no more, ${doing}`), 90000);
    await settle(reader);
    const session = await context.newCDPSession(reader);
    const tree = async () => (await session.send('Accessibility.getFullAXTree')).nodes;
    const named = (node) => node?.name?.value ?? '';
    // The page answers a question within a second (or what is given), or it is frozen.
    const answers = async (within = 1000) => {
        const asked = Date.now();
        const answer = await Promise.race([reader.evaluate(() => 'here'),
            new Promise((done) => setTimeout(() => done('frozen'), within))]);
        return { answered: answer === 'here', after: Date.now() - asked };
    };
    // The reader's focus: the focused node, or the element it names as its active descendant.
    const readerFocus = async () => {
        const nodes = await tree();
        const focused = nodes.filter((n) => !n.ignored &&
            n.properties?.some((p) => p.name === 'focused' && p.value.value)).at(-1);
        const active = focused?.properties?.find((p) => p.name === 'activedescendant');
        const dom = active?.value.relatedNodes?.[0]?.backendDOMNodeId;
        const node = dom ? nodes.find((n) => n.backendDOMNodeId === dom) : focused;
        return { role: node?.role?.value, name: named(node), dom: node?.backendDOMNodeId };
    };
    const mirrorButton = (name) => reader.evaluateHandle((text) =>
        [...document.querySelectorAll('#mirror button')].find((b) => b.textContent === text), name);
    const typeInto = (label, text) => reader.evaluate(([which, value]) => {
        const box = [...document.querySelectorAll('#mirror input')].find((i) => i.getAttribute('aria-label') === which);
        box.focus();
        box.value = value;
        box.dispatchEvent(new Event('input'));
    }, [label, text]);
    const inputs = ['Frequenza di taglio in MHz', 'Attenuazione in dB', 'Impedenza in ohm'];
    const outputsRead = () => reader.evaluate((given) => [...document.querySelectorAll('#mirror input')]
        .filter((i) => !given.includes(i.getAttribute('aria-label'))).map((i) => i.value).sort(), inputs);
    // What a reader meets of a box: its dialog, modal, its name, its named picture and where the
    // browser's focus is.
    const boxAsRead = async () => {
        const nodes = (await tree()).filter((n) => !n.ignored);
        const dialogs = nodes.filter((n) => ['dialog', 'alertdialog'].includes(n.role?.value));
        const dialog = dialogs[0];
        const modal = dialog?.properties?.some((p) => p.name === 'modal' && p.value.value === true);
        const inside = (node) => {
            for (let at = node; at; at = nodes.find((n) => n.nodeId === at.parentId)) {
                if (at === dialog)
                    return true;
            }
            return false;
        };
        const picture = nodes.find((n) => n.role?.value === 'image' && inside(n));
        const focus = await reader.evaluate(() => {
            const box = document.activeElement.closest('[aria-modal]');
            return { inBox: box?.getAttribute('aria-modal') === 'true', name: document.activeElement.textContent };
        });
        return { count: dialogs.length, name: named(dialog), modal, picture: named(picture), focus };
    };

    // The menu bar first in the reading order, then Form1's controls.
    const order = (await tree()).filter((n) => !n.ignored).map((n) => n.role?.value);
    check(order.indexOf('menubar') >= 0 && order.indexOf('menubar') < order.indexOf('textbox') &&
        order.indexOf('menubar') < order.indexOf('button'),
    `the menu bar is read before Form1's controls (${order.slice(0, 8).join(', ')}…)`);

    // Tab in the program, the canvas holding the keyboard: the reader's focus follows it.
    await click(reader, boxes.Text1);
    await settle(reader);
    const tabbed = [];
    for (let i = 0; i < 4; ++i) {
        await reader.keyboard.press('Tab');
        await reader.waitForTimeout(100);
        const focus = await readerFocus();
        tabbed.push(`${focus.role} "${focus.name}"`);
    }
    check(same(tabbed, ['textbox "Frequenza del primo notch in MHz"', 'textbox "Frequenza del secondo notch in MHz"',
        'combobox "Attenuazione in dB"', 'textbox "Capacità C1 in pF"']),
    `Tab moves the reader's focus box by box: ${tabbed.join(', ')}`);

    // Each box, brought up through the mirror, then "Calcola" pressed there while it is up.
    const cases = [
        { name: 'the error box', text: 'Tipo non corrispondente', picture: 'Errore',
            up: async () => {
                await typeInto('Impedenza in ohm', 'x');
                await reader.evaluate((b) => { b.focus(); }, await mirrorButton('Calcola'));
                await reader.keyboard.press('Enter');
            } },
        { name: 'the Info box', text: null, picture: 'Informazione',
            up: () => reader.evaluate(() => [...document.querySelectorAll('#mirror [role=menuitem]')]
                .find((m) => m.textContent === 'Info' || m.getAttribute('aria-label') === 'Info').click()) },
    ];
    for (const box of cases) {
        const calcolaButton = await mirrorButton('Calcola');
        doing = `with ${box.name} up`;
        await box.up();
        await settle(reader);
        // What the calculation wrote before its box came up; nothing more while it is up.
        const before = await outputsRead();
        let read = await boxAsRead();
        check(read.count === 1 && read.name === 'Calcolo filtri a funzione ellittica' && read.modal &&
            read.picture === box.picture && read.focus.inBox &&
            (!box.text || (await tree()).some((n) => named(n) === box.text)),
        `${box.name} is read as a modal dialog "${read.name}" (modal ${read.modal}), its picture "${read.picture}", ` +
            `with the focus on its "${read.focus.name}"`);
        // Not waited for: a frozen page would never return from it.
        reader.evaluate((b) => b.click(), calcolaButton).catch(() => {});
        let answer = await answers();
        await settle(reader);
        read = await boxAsRead();
        check(answer.answered && read.count === 1 && read.focus.inBox,
            `"Calcola" pressed by click() while ${box.name} is up: the page answers (${answer.after} ms), ` +
            `${read.count} box, the focus still in it`);
        // Enter where the focus is: on the box's OK, which closes it.
        await reader.keyboard.press('Enter');
        answer = await answers();
        await settle(reader);
        read = await boxAsRead();
        const after = await outputsRead();
        check(answer.answered && read.count === 0 && same(after, before),
            `Enter then closes it (${answer.after} ms, ${read.count} box left), and Form1's outputs are as ` +
            `the box found them: ${after.join(' ')}`);
    }
    await typeInto('Impedenza in ohm', '50');

    // A 1 MB paste into a box, then a burst of presses of "Calcola": the page answers, and the
    // program goes on as on the desktop. A box takes the whole megabyte, as on the desktop, and
    // lays it out in about a second.
    doing = 'after a 1 MB paste';
    await typeInto('Frequenza di taglio in MHz', '7'.repeat(1 << 20));
    let answer = await answers(5000);
    check(answer.answered, `a 1 MB paste into a box: the page answers (${answer.after} ms)`);
    await typeInto('Frequenza di taglio in MHz', '50');
    doing = 'after a burst of clicks';
    for (let i = 0; i < 40; ++i)
        await reader.mouse.click(at.calcola[0], clientTop + at.calcola[1], { delay: 0 });
    answer = await answers();
    await settle(reader);
    check(answer.answered && same(await outputsRead(), [...withSeparator(defaultResults, ',')].sort()),
        `a burst of 40 clicks on "Calcola": the page answers (${answer.after} ms), the outputs are the defaults' results`);
    check(errors.length === 0, `no page error (${errors.join('; ')})`);
    clearTimeout(watchdog);
    await context.close();
}

// ---- Phones, held upright and on their side, with touch: the page laid out as wide as Form1
// and shown scaled down to fit, so that the whole of Form1 is on the screen.
const android = 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/120.0.0.0 Mobile Safari/537.36';
async function openPhone(size, userAgent) {
    const context = await browser.newContext({
        viewport: size, isMobile: true, hasTouch: true, deviceScaleFactor: 2, locale: 'it-IT',
        ...(userAgent ? { userAgent } : {}),
    });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    const phone = await context.newPage();
    const errors = [];
    phone.on('pageerror', (error) => errors.push(error.message));
    await phone.goto(`${origin}/`);
    await phone.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
    // Laid out anew once the program has said what its windows take.
    await phone.waitForFunction(() => window.innerWidth >= 684, null, { timeout: 10000 }).catch(() => {});
    await settle(phone);
    return { context, phone, errors };
}
const tap = (phone, [x, y]) => phone.touchscreen.tap(x, clientTop + y);
for (const size of [{ width: 390, height: 844 }, { width: 320, height: 568 }, { width: 844, height: 390 }]) {
    const name = `${size.width}x${size.height}`;
    const { context, phone, errors } = await openPhone(size);
    const laidOut = await phone.evaluate(() => ({
        width: window.innerWidth, height: window.innerHeight, scale: window.visualViewport.scale,
        viewport: document.querySelector('meta[name=viewport]').content,
        touchAction: getComputedStyle(document.getElementById('screen')).touchAction,
    }));
    check(laidOut.width >= client.width && laidOut.height >= client.height + clientTop && laidOut.scale < 1,
        `${name}: the whole of Form1 shows, the page scaled to ${laidOut.scale.toFixed(2)} ` +
        `(${laidOut.width}×${laidOut.height} CSS pixels on the screen)`);
    check(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(laidOut.viewport) && laidOut.touchAction !== 'none',
        `${name}: zooming is allowed ("${laidOut.viewport}", touch-action ${laidOut.touchAction})`);
    await tap(phone, at.calcola);
    await settle(phone);
    texts = await readOutputs(phone);
    check(same(texts, withSeparator(defaultResults, ',')), `${name}: "Calcola" tapped writes ${texts.join(' ')}`);
    check(errors.length === 0, `${name}: no page error (${errors.join('; ')})`);
    await context.close();
}

// A pinch zooms the page in. Headless Chromium makes no touch pinch of its own, on any page; its
// mouse pinch (the touchpad's) is refused all the same by a page that forbids zooming.
{
    const { context, phone } = await openPhone({ width: 390, height: 844 });
    const before = await phone.evaluate(() => window.visualViewport.scale);
    const session = await context.newCDPSession(phone);
    await session.send('Input.synthesizePinchGesture', {
        x: 200, y: 300, scaleFactor: 2, gestureSourceType: 'mouse',
    });
    await settle(phone);
    const after = await phone.evaluate(() => window.visualViewport.scale);
    check(after > before * 1.3, `a pinch zooms the page in (scale ${before.toFixed(2)} to ${after.toFixed(2)})`);
    await context.close();
}

// A phone's keyboard comes up for an editable element with the focus: a tapped box gives it one,
// and what is typed there goes into the box ("7x" makes the impedance a type mismatch).
{
    const { context, phone, errors } = await openPhone({ width: 390, height: 844 }, android);
    await tap(phone, boxes.Text12);
    await settle(phone);
    const focused = await phone.evaluate(() => {
        const element = document.activeElement;
        return element && (element.tagName === 'INPUT' || element.isContentEditable) ? element.tagName : null;
    });
    check(focused !== null, `a tap on a text box gives an editable element the focus (${focused}): the phone's keyboard`);
    await phone.keyboard.type('7x');
    await settle(phone);
    await tap(phone, at.calcola);
    await settle(phone);
    // The box's lit title bar, in the middle of the page where the box comes up.
    const withError = await shot(phone, 'phone-typed-error');
    let titleBar = 0;
    for (let y = Math.round(withError.height * 0.3); y < Math.round(withError.height * 0.7); ++y) {
        for (let x = 0; x < withError.width; ++x) {
            const i = (y * withError.width + x) * 4;
            const [r, g, b] = [withError.rgba[i], withError.rgba[i + 1], withError.rgba[i + 2]];
            titleBar += b > r + 80 && g > 100 ? 1 : 0;
        }
    }
    check(titleBar > 2000,
        `the typed text reached the box: "Calcola" brings up the error box (${titleBar} pixels of its title bar)`);
    check(errors.length === 0, `no page error (${errors.join('; ')})`);
    await context.close();
}

// ---- Phones' keyboards: with an iPhone's and an Android's user agent, a tap on each input box
// gives the focus to an editable element named as the box, which a phone opens its keyboard for;
// one input event of several characters (a suggestion, autocomplete, a paste) reaches the box
// whole and in order.
const iphone = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 ' +
    '(KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1';
for (const [phoneName, userAgent] of [['iPhone', iphone], ['Android', android]]) {
    const { context, phone, errors } = await openPhone({ width: 390, height: 844 }, userAgent);
    const typed = [['Text1', 'Frequenza di taglio in MHz', '7,1'], ['Combo1', 'Attenuazione in dB', '40'],
        ['Text12', 'Impedenza in ohm', '75']];
    for (const [box, name, text] of typed) {
        await tap(phone, boxes[box]);
        await settle(phone);
        const focused = await phone.evaluate(() => {
            const element = document.activeElement;
            return {
                what: `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}`,
                editable: (element.tagName === 'INPUT' && element.type === 'text' && !element.readOnly &&
                    !element.disabled && !element.closest('canvas')) && element.inputMode !== 'none',
                name: element.getAttribute('aria-label'),
            };
        });
        check(focused.editable && focused.name === name,
            `${phoneName}: a tap on ${box} gives the focus to an editable element, "${focused.name}" (${focused.what})`);
        // The whole text in one event, as a phone's keyboard gives a suggestion.
        await phone.evaluate((whole) => {
            const element = document.activeElement;
            element.value = whole;
            element.dispatchEvent(new InputEvent('input', { inputType: 'insertReplacementText', data: whole, bubbles: true }));
        }, text);
        await settle(phone);
    }
    await tap(phone, at.calcola);
    await settle(phone);
    // Read as a screen reader reads them: Android's keys go past the page's clipboard.
    const given = typed.map(([, name]) => name);
    const results = await phone.evaluate((inputs) => [...document.querySelectorAll('#mirror input')]
        .filter((i) => !inputs.includes(i.getAttribute('aria-label'))).map((i) => i.value).sort(), given);
    check(same(results, withSeparator(typedResults, ',').sort()),
        `${phoneName}: "7,1", "40" and "75" each in one input event, then "Calcola": ${results.join(' ')}`);
    check(errors.length === 0, `${phoneName}: no page error (${errors.join('; ')})`);
    await context.close();
}

// ---- With JavaScript off, the page says only that the program needs it.
{
    const context = await browser.newContext({ viewport, javaScriptEnabled: false });
    const plain = await context.newPage();
    await plain.goto(`${origin}/`);
    const said = (await plain.innerText('#status')).trim();
    check(/JavaScript/.test(said) && !/Caricamento/.test(said), `with JavaScript off the page says "${said}"`);
    await context.close();
}

// A plain static server in a folder, as most people first try a static site: Python's
// http.server, which sends every file as it is.
async function plainServer(folder) {
    const python = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'],
        { cwd: folder, stdio: ['ignore', 'pipe', 'ignore'] });
    // A failed check ends the test at once: the server goes with it.
    const stop = () => python.kill();
    process.on('exit', stop);
    const port = await new Promise((done, fail) => {
        let said = '';
        python.stdout.on('data', (chunk) => {
            said += chunk;
            const port = /port (\d+)/.exec(said);
            if (port)
                done(Number(port[1]));
        });
        python.once('exit', () => fail(new Error(`python3 -m http.server ended: ${said}`)));
    });
    return { origin: `http://127.0.0.1:${port}`, stop };
}

// ---- Loading on a slow connection: the page says how far the program's download is, in
// Italian, from a plain static server that sends the files as they are and from serve.mjs, which
// sends their gzip copies; never past 100 %.
const loadingText = /^Caricamento del programma in corso…(?: (\d+)%)?$/;
async function watchLoading(from, name) {
    const context = await browser.newContext({ viewport, locale: 'it-IT' });
    const page = await context.newPage();
    // Each change the page makes while loading, as it makes it.
    await page.addInitScript(() => {
        window.loadingSeen = [];
        new MutationObserver(() => {
            const message = document.getElementById('message');
            const bar = document.getElementById('progress');
            if (message && bar && !message.hidden && document.body.dataset.state === 'loading') {
                window.loadingSeen.push({
                    text: message.textContent, shown: !bar.hidden, value: bar.hasAttribute('value') ? bar.value : null,
                });
            }
        }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
    });
    const session = await context.newCDPSession(page);
    await session.send('Network.enable');
    // 20 Mbit/s: a few seconds for the program, with or without compression.
    await session.send('Network.emulateNetworkConditions', {
        offline: false, latency: 20, downloadThroughput: 2.5e6, uploadThroughput: 2.5e6,
    });
    await page.goto(`${from}/`);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const bar = nodes.find((n) => !n.ignored && n.role?.value === 'progressbar');
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 120000 });
    const seen = await page.evaluate(() => window.loadingSeen);
    await context.close();
    const percents = seen.map((s) => loadingText.exec(s.text)).filter((m) => m?.[1] !== undefined).map((m) => Number(m[1]));
    const values = seen.filter((s) => s.shown && s.value !== null).map((s) => s.value);
    check(seen.every((s) => loadingText.test(s.text)) && percents.some((p) => p > 0 && p < 100) &&
        values.some((v) => v > 0 && v < 100),
    `${name}: the page says how far the program's download is (${[...new Set(percents)].length} steps, ` +
        `"${seen.find((s) => Number(loadingText.exec(s.text)?.[1]) >= 40)?.text}")`);
    check(percents.every((p, i) => p <= 100 && (i === 0 || p >= percents[i - 1])) && values.every((v) => v <= 100),
        `${name}: and it only grows, up to ${Math.max(...percents)}% at most`);
    check(bar?.name?.value === 'Caricamento del programma',
        `${name}: its bar is read as "${bar?.name?.value}" at ${bar?.value?.value}`);
}
{
    const plain = await plainServer(siteDir);
    try {
        await watchLoading(plain.origin, 'a plain static server');
    } finally {
        plain.stop();
    }
    await watchLoading(origin, 'serve.mjs, with gzip');
}

// ---- A second visit, with the browser's cache alone (no service worker): the page is asked for
// again and is "not modified"; the program, Qt's loader and the icons, named by their content,
// are taken from the cache without a word to the server, which said that they never change.
{
    const asked = [];
    const logRequest = (request, response) => response.on('finish', () =>
        asked.push({ path: new URL(request.url, origin).pathname, status: response.statusCode }));
    server.on('request', logRequest);
    const context = await browser.newContext({ viewport, locale: 'it-IT', serviceWorkers: 'block' });
    const visit = async () => {
        const page = await context.newPage();
        const session = await context.newCDPSession(page);
        await session.send('Network.enable');
        const received = [];
        session.on('Network.responseReceived', ({ response }) => received.push({
            path: new URL(response.url).pathname, status: response.status,
            cached: response.fromDiskCache || response.fromPrefetchCache || false,
        }));
        await page.goto(`${origin}/`);
        await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
        await settle(page);
        return { page, received };
    };
    const first = await visit();
    const firstAsked = asked.splice(0);
    await first.page.close();
    const second = await visit();
    const secondAsked = asked.splice(0);
    server.off('request', logRequest);
    await context.close();
    const fixedNames = ['/', '/index.html', '/manifest.webmanifest', '/service-worker.js'];
    const named = [...new Set(firstAsked.map((a) => a.path).filter((p) => !fixedNames.includes(p)))];
    const program = named.filter((p) => /\.(js|wasm)$/.test(p) && !/qtloader/.test(p)).map((p) => p.replace(/\.(js|wasm)$/, ''));
    check(named.length >= 4 && program.length === 2 && program[0] === program[1],
        `the first visit asks for files named by their content: ${named.join(', ')}`);
    check(secondAsked.some((a) => a.path === '/' && a.status === 304) &&
        secondAsked.every((a) => a.status === 304 && fixedNames.includes(a.path)),
    `a second visit asks the server only to validate the page: ${secondAsked.map((a) => `${a.path} ${a.status}`).join(', ')}`);
    const fromCache = second.received.filter((r) => named.includes(r.path));
    check(fromCache.every((r) => r.cached && r.status === 200),
        `the named files come from the browser's cache (${fromCache.map((r) => `${r.path.slice(1)} ${r.cached ? 'from disk' : r.status}`).join(', ') || 'not even asked for'})`);
    const headers = async (path) => {
        const response = await fetch(`${origin}${path}`, { headers: { 'Accept-Encoding': 'gzip' } });
        await response.arrayBuffer();
        return response.headers;
    };
    const lasting = [];
    for (const path of named)
        lasting.push((await headers(path)).get('cache-control'));
    check(lasting.every((c) => c === 'public, max-age=31536000, immutable'),
        `serve.mjs says the named files never change: "${[...new Set(lasting)].join('", "')}"`);
    const page = await headers('/');
    check(page.get('cache-control') === 'no-cache' && page.get('etag') && page.get('last-modified'),
        `and the page is asked for each time, with validators ("${page.get('cache-control')}", ETag ${page.get('etag')})`);
}

// ---- Kept after the first visit: a reload with no network starts the program; and Chromium
// finds the site installable as an app.
{
    const context = await browser.newContext({ viewport, locale: 'it-IT' });
    const visit = await context.newPage();
    // What an older build's worker left.
    const older = 'ellittico-older-build';
    await visit.goto(`${origin}/an-older-page`);
    await visit.evaluate(async (name) => (await caches.open(name)).put('index.html', new Response('older')), older);
    await visit.goto(`${origin}/`);
    await visit.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
    const kept = await visit.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
        new Promise((done) => setTimeout(() => done(false), 15000))]));
    check(kept, 'a service worker keeps the site');
    // Its one cache holds what the page loaded, under the names the page gave them.
    const cached = await visit.evaluate(async () => {
        const names = await caches.keys();
        const held = names.length === 1 ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
        const loaded = performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
            .filter((path) => /\.(js|wasm|png)$/.test(path) && path !== '/service-worker.js');
        return { names, held, loaded };
    });
    check(cached.names.length === 1 && cached.names[0] !== older && cached.loaded.length >= 3 &&
        cached.loaded.every((path) => cached.held.includes(path)),
    `in one cache, "${cached.names.join('", "')}" (the older one dropped), with what the page loaded: ` +
        `${cached.loaded.map((path) => path.slice(1)).join(', ')}`);
    const session = await context.newCDPSession(visit);
    // A test's context is a private window, where Chromium installs nothing: that alone is left.
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    const errorsBesidesPrivacy = installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
    const manifest = await visit.evaluate(async () =>
        (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    check(errorsBesidesPrivacy.length === 0 && manifest.display === 'standalone' &&
        manifest.name === 'Calcolo filtri a funzione ellittica',
    `Chromium finds it installable (${installabilityErrors.map((e) => e.errorId).join(', ')}): ` +
        `"${manifest.name}", ${manifest.display}`);
    await context.setOffline(true);
    await visit.reload();
    await visit.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
    await untilForm1Shown(visit, Date.now(), 20000);
    check(showsForm1(await shot(visit, 'offline')), 'with the network gone, a reload starts the program all the same');
    await context.close();
}

// ---- What the page says of itself: a description and a touch icon for a phone's home screen; a
// link to the licences, whose page and texts are kept for a visit with the server stopped.
{
    const own = await serve(siteDir);
    const ownOrigin = `http://127.0.0.1:${own.address().port}`;
    const context = await browser.newContext({ viewport, locale: 'it-IT' });
    const visit = await context.newPage();
    await visit.goto(`${ownOrigin}/`);
    await visit.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
    const said = await visit.evaluate(async () => {
        const touchIcon = document.querySelector('link[rel=apple-touch-icon]');
        const icon = touchIcon && await (await fetch(touchIcon.href)).arrayBuffer();
        const link = document.getElementById('licences');
        return {
            description: document.querySelector('meta[name=description]')?.content ?? '',
            icon: icon ? [...new Uint8Array(icon)] : [], link: link?.href ?? '', linkText: link?.textContent ?? '',
        };
    });
    const touchIcon = said.icon.length ? decodePng(Buffer.from(said.icon)) : null;
    check(/filtr/i.test(said.description) && /ellittic/i.test(said.description),
        `the page describes itself: "${said.description}"`);
    check(touchIcon?.width >= 180 && touchIcon.width === touchIcon.height,
        `and has a touch icon, ${touchIcon?.width}×${touchIcon?.height}`);
    check(said.link === `${ownOrigin}/licences/index.html` && /Licenze/.test(said.linkText),
        `it links the licences: "${said.linkText}"`);
    await visit.evaluate(() => navigator.serviceWorker.ready);
    // The worker's cache filled, then the server gone.
    await visit.waitForFunction(async () => {
        const names = await caches.keys();
        return names.length === 1 && (await (await caches.open(names[0])).match('licences/index.html')) !== undefined;
    }, null, { timeout: 20000 });
    own.close();
    own.closeAllConnections?.();
    const gone = await fetch(`${ownOrigin}/licences/index.html`).then(() => 'answers', () => 'stopped');
    const reached = await visit.goto(said.link).then((response) => response?.ok(), (error) => error.message.split('\n')[0]);
    check(reached === true, `with the server ${gone}, the licences' page comes from the site kept (${reached})`);
    const listed = await visit.$$eval('li a', (links) => links.map((a) => a.textContent));
    const expected = ['LICENSE', 'bundled_fonts_notice.txt', 'fonts-liberation2.copyright', 'fonts-dejavu-extra.copyright',
        ...readdirSync(join(siteDir, 'licences')).filter((name) => name !== 'index.html')];
    await visit.click('a:text-is("LICENSE")');
    const text = await visit.evaluate(() => document.body.innerText);
    check(gone === 'stopped' && expected.every((name) => listed.includes(name)) && /SPDX-License-Identifier: GPL-3\.0-or-later/.test(text),
        `it lists ${listed.length} texts and LICENSE reads ` +
        `"${text.trim().split('\n')[0].trim()}"`);
    await context.close();
}

// ---- What the start asks of the page beside its first frame, from the plain static server: the
// loading line follows the download at most once a frame, Form1's image goes to the canvas in
// one frame alone (not again once the window is active and laid out), the canvas, as large
// as Form1 needs already, is not sized again: each sizing clears it and draws every window anew;
// and before the program is asked for, one WebGL context is made to see that WebGL works (each
// costs some 8 ms of the thread the start waits for).
{
    const plain = await plainServer(sitesDir);
    const context = await browser.newContext({ viewport, locale: 'it-IT' });
    const page = await context.newPage();
    await page.addInitScript(() => {
        const seen = window.startSeen = {
            mostLinesInAFrame: 0, wholeImageFrames: [], sizings: 0, contextsBeforeProgram: 0, programAskedFor: false,
        };
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (...options) {
            if (!seen.programAskedFor && /webgl/.test(options[0]))
                seen.contextsBeforeProgram += 1;
            return getContext.apply(this, options);
        };
        const fetch = window.fetch;
        window.fetch = (resource, ...options) => {
            if (/\.wasm$/.test(resource instanceof Request ? resource.url : String(resource)))
                seen.programAskedFor = true;
            return fetch(resource, ...options);
        };
        let frame = 0;
        let lines = 0;
        const nextFrame = () => {
            frame += 1;
            lines = 0;
            requestAnimationFrame(nextFrame);
        };
        requestAnimationFrame(nextFrame);
        new MutationObserver((records) => {
            lines += records.filter((r) => r.target.id === 'message' || r.target.parentNode?.id === 'message').length;
            seen.mostLinesInAFrame = Math.max(seen.mostLinesInAFrame, lines);
        }).observe(document, { subtree: true, childList: true, characterData: true });
        for (const kind of [WebGLRenderingContext, WebGL2RenderingContext]) {
            for (const upload of ['texImage2D', 'texSubImage2D']) {
                const original = kind.prototype[upload];
                kind.prototype[upload] = function (...options) {
                    const [width, height] = upload === 'texImage2D' ? options.slice(3, 5) : options.slice(4, 6);
                    if (width === this.canvas.width && height === this.canvas.height && !seen.wholeImageFrames.includes(frame))
                        seen.wholeImageFrames.push(frame);
                    return original.apply(this, options);
                };
            }
        }
        const width = Object.getOwnPropertyDescriptor(HTMLCanvasElement.prototype, 'width');
        Object.defineProperty(HTMLCanvasElement.prototype, 'width', {
            get() { return width.get.call(this); },
            set(value) {
                if (seen.wholeImageFrames.length)
                    seen.sizings += 1;
                width.set.call(this, value);
            },
        });
    });
    await page.goto(`${plain.origin}/${basename(siteDir)}/`);
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
    await untilForm1Shown(page, Date.now());
    // Past the mirror's making and the page's fitting, short of the caret's first blink.
    await page.waitForTimeout(400);
    const seen = await page.evaluate(() => window.startSeen);
    await context.close();
    plain.stop();
    check(seen.mostLinesInAFrame === 1,
        `the loading line changed at most once a frame (${seen.mostLinesInAFrame} at most)`);
    check(seen.wholeImageFrames.length === 1,
        `Form1's whole image went to the canvas in one frame (frames ${seen.wholeImageFrames.join(', ')})`);
    check(seen.sizings === 0, `the canvas was not sized again after the first frame (${seen.sizings} times)`);
    check(seen.programAskedFor && seen.contextsBeforeProgram === 1,
        `one WebGL context was made before the program was asked for (${seen.contextsBeforeProgram})`);
}

// ---- The first frame beside a bare Qt window's, both served as most people first try a static
// site: Python's http.server in the folder of the sites, which sends every file as it is.

// The bare window's first frame: its menu's caption, dark on the menu bar, above the white face of
// the line edit that fills the rest. The canvas before it is white all over.
function showsBareWindow(picture) {
    const pixel = (x, y) => picture.rgba.subarray((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 3);
    let caption = false;
    for (let y = 2; y < 20 && !caption; ++y) {
        for (let x = 4; x < 48 && !caption; ++x)
            caption = pixel(x, y).every((channel) => channel < 96);
    }
    return caption && pixel(300, 300).every((channel) => channel === 255);
}

// From the page being asked for, in a new context (nothing cached, no service worker), to the
// first screenshot that holds the window's first frame.
async function timeFirstFrame(url, painted) {
    const context = await browser.newContext({ viewport, locale: 'it-IT' });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const started = Date.now();
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state !== 'loading', null, { timeout: 60000 })
        .catch(() => {});
    const state = await page.evaluate(() => document.body.dataset.state);
    let picture = null;
    while (state === 'running' && !painted(picture = decodePng(await page.screenshot())) &&
        Date.now() - started < 60000)
        await page.waitForTimeout(20);
    const time = Date.now() - started;
    if (state !== 'running' || !painted(picture) || errors.length) {
        await shot(page, 'first-frame-failed');
        check(false, `${url} came up and painted its first frame (the page ${state}` +
            `${errors.length ? `; ${errors.join('; ')}` : ''})`);
    }
    await context.close();
    return time;
}

const wasmOf = (folder) => {
    const wasm = readdirSync(folder).filter((name) => name.endsWith('.wasm'));
    if (wasm.length !== 1)
        check(false, `${folder} holds one program (${wasm.join(', ')})`);
    const file = join(folder, wasm[0]);
    return { bytes: statSync(file).size, gzipped: statSync(`${file}.gz`).size, brotli: statSync(`${file}.br`).size };
};
// What a first visit downloads before the program runs, as a host that has the brotli copies
// sends it: the page, Qt's loader, the program's JavaScript and its wasm.
const downloadOf = (folder) => readdirSync(folder)
    .filter((name) => /^(index\.html|qtloader\..*\.js|ellittico\..*\.(js|wasm))\.br$/.test(name))
    .reduce((bytes, name) => bytes + statSync(join(folder, name)).size, 0);
let firstFrames = null;
{
    const plain = await plainServer(sitesDir);
    const runs = 5;
    const times = { program: [], bare: [] };
    for (let run = 0; run < runs; ++run) {
        times.program.push(await timeFirstFrame(`${plain.origin}/${basename(siteDir)}/`, showsForm1));
        times.bare.push(await timeFirstFrame(`${plain.origin}/${basename(bareSiteDir)}/`, showsBareWindow));
    }
    plain.stop();
    check(true, `the program's page and the bare window's came up ${runs} times each from python3 -m http.server ` +
        `(${times.program.join(', ')} ms; ${times.bare.join(', ')} ms)`);
    const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
    firstFrames = {
        program: median(times.program), bare: median(times.bare), runs,
        sizes: { program: wasmOf(siteDir), bare: wasmOf(bareSiteDir) },
    };
}

await browser.close();
server.close();
console.log(`first frame ${it.firstFrame} ms (it-IT), ${en.firstFrame} ms (en-US) after the page was asked for`);
{
    const { program, bare, runs, sizes } = firstFrames;
    const grouped = (n) => n.toLocaleString('en-US');
    console.log(`first frame against a bare Qt window: ${program} ms / ${bare} ms = ${(program / bare).toFixed(2)} ` +
        `(medians of ${runs}, alternating), wasm bytes ${grouped(sizes.program.bytes)} / ` +
        `${grouped(sizes.bare.bytes)}, ${grouped(sizes.program.gzipped)} / ${grouped(sizes.bare.gzipped)} gzipped, ` +
        `${grouped(sizes.program.brotli)} / ${grouped(sizes.bare.brotli)} brotli`);
    const download = downloadOf(siteDir);
    check(download <= 3e6, `a first visit downloads ${grouped(download)} bytes of the program with brotli, ` +
        'at most 3 MB');
}
