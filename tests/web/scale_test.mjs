// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 in the machine's Chromium at the scales users have: desktop zoom at 80 %, 90 % and 100 %,
// a 320 x 568 phone at device scale 2 with the page scaled to fit, and a phone pinched in and back
// out. Each screenshot is brought back to one pixel per pixel of the client area and laid over
// the Linux rendering at 1 (tools/screenshot): a caption cut, a box or a button not drawn, lines
// shredded show as a share of the client area that differs; red and blue swapped, as the sketch's
// frame gone from teal to olive.
//   node tests/web/scale_test.mjs SITE_DIR REFERENCE_DIR [SCREENSHOT_DIR]
// REFERENCE_DIR/start/form1.png is the rendering at the start. Prints a line per case with its
// figure; fails on the first miss.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';
import { serve } from './serve.mjs';

const [siteDir, referenceDir, screenshotDir] = process.argv.slice(2);
if (!siteDir || !referenceDir) {
    console.error('usage: node scale_test.mjs SITE_DIR REFERENCE_DIR [SCREENSHOT_DIR]');
    process.exit(2);
}
if (screenshotDir)
    mkdirSync(screenshotDir, { recursive: true });

const client = { width: 684, height: 533 };
// Blocks of 4 x 4 pixels of the client area, a block counted where a channel of its average
// differs by more than a fifth of the range. Fonts reached through fontconfig on Linux and
// directly in the browser, and the smoothing of a fractional scale, differ in edges only.
const block = 4;
const channelTolerance = 51;
const allowedShare = 0.06;

const reference = decodePng(readFileSync(join(referenceDir, 'start', 'form1.png')));
const referenceTop = reference.height - client.height;

function check(condition, what) {
    if (!condition) {
        console.error(`FAIL ${what}`);
        process.exit(1);
    }
    console.log(`ok   ${what}`);
}

const isTeal = (rgba, i) => rgba[i] < 60 && Math.abs(rgba[i + 1] - 192) < 50 && Math.abs(rgba[i + 2] - 192) < 50;

// The outer edges of the sketch's teal frame (Shape1): the rows and columns where teal runs
// furthest, the frame's bands; a teal caption crosses far fewer pixels.
function tealFrame(picture, x0 = 0, y0 = 0, width = picture.width, height = picture.height) {
    const rows = new Array(height).fill(0);
    const columns = new Array(width).fill(0);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            if (isTeal(picture.rgba, ((y0 + y) * picture.width + x0 + x) * 4)) {
                ++rows[y];
                ++columns[x];
            }
        }
    }
    const edges = (counts) => {
        const most = Math.max(...counts);
        const first = counts.findIndex((c) => c > most / 2);
        const last = counts.length - 1 - [...counts].reverse().findIndex((c) => c > most / 2);
        return most > 0 ? [first, last + 1] : null;
    };
    const across = edges(columns);
    const down = edges(rows);
    return across && down ? { left: x0 + across[0], right: x0 + across[1], top: y0 + down[0], bottom: y0 + down[1] } : null;
}

const frameAtOne = tealFrame(reference, 0, referenceTop, client.width, client.height);

// The average colour of a rectangle of a picture, in its pixels, or null off the picture.
function average(picture, x0, y0, x1, y1) {
    const left = Math.floor(x0);
    const top = Math.floor(y0);
    const right = Math.max(left + 1, Math.round(x1));
    const bottom = Math.max(top + 1, Math.round(y1));
    if (left < 0 || top < 0 || right > picture.width || bottom > picture.height)
        return null;
    const sum = [0, 0, 0];
    for (let y = top; y < bottom; ++y) {
        for (let x = left; x < right; ++x) {
            const i = (y * picture.width + x) * 4;
            sum[0] += picture.rgba[i];
            sum[1] += picture.rgba[i + 1];
            sum[2] += picture.rgba[i + 2];
        }
    }
    const n = (right - left) * (bottom - top);
    return sum.map((s) => s / n);
}

// The share of the client area's blocks on the screen that differ from the rendering at 1, the
// client area's pixel (x, y) lying at (originX + x * scale, originY + y * scale) on the shot.
function differingShare(shot, originX, originY, scale) {
    let compared = 0;
    let differing = 0;
    for (let by = 0; by + block <= client.height; by += block) {
        for (let bx = 0; bx + block <= client.width; bx += block) {
            const seen = average(shot, originX + bx * scale, originY + by * scale,
                originX + (bx + block) * scale, originY + (by + block) * scale);
            if (!seen)
                continue;
            const expected = average(reference, bx, referenceTop + by, bx + block, referenceTop + by + block);
            ++compared;
            if (Math.max(...seen.map((c, k) => Math.abs(c - expected[k]))) > channelTolerance)
                ++differing;
        }
    }
    return { compared: compared / ((client.width / block | 0) * (client.height / block | 0)), share: differing / Math.max(1, compared) };
}

// Of the sketch's teal frame (Shape1) on the screen, the share of its bands' middle pixels that
// are teal: red and blue swapped make it olive.
function tealBands(shot, originX, originY, scale) {
    const frame = { left: frameAtOne.left, right: frameAtOne.right, top: frameAtOne.top - referenceTop,
        bottom: frameAtOne.bottom - referenceTop };
    const spots = [];
    for (let x = frame.left + 10; x < frame.right - 10; x += 6)
        spots.push([x, frame.top + 2.5], [x, frame.bottom - 2.5]);
    for (let y = frame.top + 10; y < frame.bottom - 10; y += 6)
        spots.push([frame.left + 2.5, y], [frame.right - 2.5, y]);
    let seen = 0;
    let teal = 0;
    for (const [x, y] of spots) {
        const px = Math.floor(originX + x * scale);
        const py = Math.floor(originY + y * scale);
        if (px < 0 || py < 0 || px >= shot.width || py >= shot.height)
            continue;
        ++seen;
        if (isTeal(shot.rgba, (py * shot.width + px) * 4))
            ++teal;
    }
    return teal / Math.max(1, seen);
}

const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const server = await serve(siteDir);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
    executablePath: chromiumPath,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const settle = (page) => page.waitForTimeout(400);

async function open(options) {
    const context = await browser.newContext({ locale: 'it-IT', ...options });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
    await page.waitForFunction(() => window.innerWidth >= 684, null, { timeout: 10000 }).catch(() => {});
    const started = Date.now();
    while (!tealFrame(decodePng(await page.screenshot())) && Date.now() - started < 30000)
        await page.waitForTimeout(50);
    await settle(page);
    return { context, page, errors };
}

const viewportOf = (page) => page.evaluate(() => ({
    left: window.visualViewport.offsetLeft, top: window.visualViewport.offsetTop,
    scale: window.visualViewport.scale, ratio: window.devicePixelRatio,
}));

// The client area's top-left corner on the page, in CSS pixels, from the frame seen at the start.
async function clientOnThePage(page) {
    const shot = decodePng(await page.screenshot());
    const frame = tealFrame(shot);
    const view = await viewportOf(page);
    const k = view.scale * view.ratio;
    return {
        x: view.left + frame.left / k - frameAtOne.left,
        y: view.top + frame.top / k - (frameAtOne.top - referenceTop),
    };
}

// The page as the screen shows it now, laid over the rendering at 1.
async function looksAsAtOne(page, name, placed, least = 0.95) {
    const bytes = await page.screenshot();
    if (screenshotDir)
        writeFileSync(join(screenshotDir, `web-scale-${name}.png`), bytes);
    const shot = decodePng(bytes);
    const view = await viewportOf(page);
    const k = view.scale * view.ratio;
    const [originX, originY] = [(placed.x - view.left) * k, (placed.y - view.top) * k];
    const { compared, share } = differingShare(shot, originX, originY, k);
    const teal = tealBands(shot, originX, originY, k);
    check(compared >= least && share <= allowedShare && teal >= 0.95,
        `${name}: ${(100 * share).toFixed(2)} % of the client area differs from the rendering at 1, ` +
        `${(100 * teal).toFixed(0)} % of the sketch's frame is teal ` +
        `(${(100 * compared).toFixed(0)} % of it on the screen, ${k.toFixed(2)} device pixels a pixel)`);
}

const cases = [
    { name: 'zoom-100', options: { viewport: { width: 1024, height: 700 }, deviceScaleFactor: 1 } },
    { name: 'zoom-90', options: { viewport: { width: 1138, height: 778 }, deviceScaleFactor: 0.9 } },
    { name: 'zoom-80', options: { viewport: { width: 1280, height: 875 }, deviceScaleFactor: 0.8 } },
    {
        name: 'phone-320x568', options: {
            viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
        },
    },
];
for (const { name, options } of cases) {
    const { context, page, errors } = await open(options);
    await looksAsAtOne(page, name, await clientOnThePage(page));
    check(errors.length === 0, `${name}: no page error (${errors.join('; ')})`);
    await context.close();
}

// A pinch in and back out, through Chromium's own gesture (a touchpad's; headless Chromium
// makes no touch pinch), and the picture whole at each step: the part of it on the screen.
{
    const { context, page, errors } = await open({
        viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    const placed = await clientOnThePage(page);
    await looksAsAtOne(page, 'pinch-before', placed);
    const session = await context.newCDPSession(page);
    const before = (await viewportOf(page)).scale;
    await session.send('Input.synthesizePinchGesture', { x: 150, y: 250, scaleFactor: 2, gestureSourceType: 'mouse' });
    await settle(page);
    const zoomed = (await viewportOf(page)).scale;
    check(zoomed > before * 1.3, `the pinch zooms in (scale ${before.toFixed(2)} to ${zoomed.toFixed(2)})`);
    await looksAsAtOne(page, 'pinched-in', placed, 0.2);
    await session.send('Input.synthesizePinchGesture', { x: 150, y: 250, scaleFactor: 0.5, gestureSourceType: 'mouse' });
    await settle(page);
    const back = (await viewportOf(page)).scale;
    check(back < zoomed / 1.3, `the pinch zooms back out (scale ${zoomed.toFixed(2)} to ${back.toFixed(2)})`);
    await looksAsAtOne(page, 'pinched-out', placed, back <= before * 1.05 ? 0.95 : 0.5);
    check(errors.length === 0, `pinch: no page error (${errors.join('; ')})`);
    await context.close();
}

await browser.close();
server.close();
