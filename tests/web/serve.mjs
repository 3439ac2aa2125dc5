// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the site folder on 127.0.0.1, as a static web host would: the precompressed .br or .gz
// copy of a file where there is one and the browser takes brotli or gzip, each file with its media
// type. A file named by its content (a digest before its extension, as
// packaging/web/write_site.cmake names the program's) never changes, and a browser may keep it for
// a year without asking; the others (the page, the manifest, the service worker) are asked for
// again at each use, with validators.
//   node tests/web/serve.mjs SITE_DIR [PORT]     (PORT 0: any free port, printed)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const mediaTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/vnd.microsoft.icon',
    '.css': 'text/css; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
    // The licences' texts, read in the browser.
    '.txt': 'text/plain; charset=utf-8',
    '.copyright': 'text/plain; charset=utf-8',
    '': 'text/plain; charset=utf-8',
};

const contentNamed = /\.[0-9a-f]{16}\.[a-z]+$/;

async function isFile(path) {
    try {
        return (await stat(path)).isFile();
    } catch {
        return false;
    }
}

export async function serve(siteDir, port = 0) {
    const root = resolve(siteDir);
    const server = createServer(async (request, response) => {
        try {
            const url = new URL(request.url, 'http://127.0.0.1');
            let path = normalize(join(root, decodeURIComponent(url.pathname)));
            if (path !== root && !path.startsWith(root + sep)) {
                response.writeHead(403).end();
                return;
            }
            if (path === root || url.pathname.endsWith('/'))
                path = join(path, 'index.html');
            if (!(await isFile(path))) {
                response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
                return;
            }
            const headers = {
                'Content-Type': mediaTypes[extname(path)] ?? 'application/octet-stream',
                'Cache-Control': contentNamed.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache',
                Vary: 'Accept-Encoding',
            };
            // Brotli's copy first, where the browser takes it, as a host that has both sends.
            const accepted = request.headers['accept-encoding'] ?? '';
            const encoding = /\bbr\b/.test(accepted) && (await isFile(path + '.br')) ? 'br'
                : /\bgzip\b/.test(accepted) && (await isFile(path + '.gz')) ? 'gzip' : null;
            const served = encoding ? `${path}.${encoding === 'br' ? 'br' : 'gz'}` : path;
            // Validators, so that a browser asks again and gets "not modified" for what it holds.
            const { size, mtime } = await stat(served);
            headers.ETag = `"${size.toString(16)}-${Math.floor(mtime.getTime()).toString(16)}${encoding ? `-${encoding}` : ''}"`;
            headers['Last-Modified'] = mtime.toUTCString();
            if (request.headers['if-none-match'] === headers.ETag) {
                response.writeHead(304, headers).end();
                return;
            }
            const body = await readFile(served);
            if (encoding)
                headers['Content-Encoding'] = encoding;
            headers['Content-Length'] = body.length;
            response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
        } catch (error) {
            response.writeHead(500, { 'Content-Type': 'text/plain' }).end(String(error));
        }
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', done);
    });
    return server;
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [siteDir, port] = process.argv.slice(2);
    if (!siteDir) {
        console.error('usage: node serve.mjs SITE_DIR [PORT]');
        process.exit(2);
    }
    const server = await serve(siteDir, Number(port ?? 8080));
    console.log(`http://127.0.0.1:${server.address().port}/`);
}
