// SPDX-License-Identifier: GPL-3.0-or-later
// The web build in the machine's Chromium, driven by playwright-core: the page, Form1 beside the
// Linux rendering of the same fonts, typing and the Tab order, "Calcola" in Italian and in
// English, an error box and the program going on, Info, the chart window opening, moving and
// closing, and "Chiudi".
//   node tests/web/browser_test.mjs SITE_DIR REFERENCE_DIR [SCREENSHOT_DIR]
// REFERENCE_DIR holds the offscreen renderings of tools/screenshot, one folder per case (see
// tests/web/test_web.sh). Prints a line per check and the figures; fails on the first miss.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';
import { serve } from './serve.mjs';

const [siteDir, referenceDir, screenshotDir] = process.argv.slice(2);
if (!siteDir || !referenceDir) {
    console.error('usage: node browser_test.mjs SITE_DIR REFERENCE_DIR [SCREENSHOT_DIR]');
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
    while (!showsForm1(decodePng(await page.screenshot())) && Date.now() - started < 60000)
        await page.waitForTimeout(20);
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

// "Chiudi", with the chart window open: the page says that the program has ended and offers
// to start it again.
await page.mouse.click(22, clientTop / 2);
await settle(page);
await page.mouse.click(40, clientTop + 12);
await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 5000 });
await shot(page, 'ended');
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
await shot(en.page, 'calcola-en');
check(same(texts, defaultResults), `"Calcola" in en-US writes ${texts.join(' ')}`);
check(en.errors.length === 0, 'no page error');
await en.context.close();

await browser.close();
server.close();
console.log(`first frame ${it.firstFrame} ms (it-IT), ${en.firstFrame} ms (en-US) after the page was asked for`);
