# Makes the lip art stencils and patterns under scenes/pictures/LipArt/: PNG pictures, 192 by 80
# (the lips' shape, 4.8 by 2). Run: python3 scripts/lip-art-pictures.py scenes/pictures/LipArt
import math, struct, zlib, sys, os

W, H = 192, 80
OUT = sys.argv[1]

def png(path, pixels):
    raw = b''.join(b'\x00' + bytes(sum((list(p) for p in row), [])) for row in pixels)
    def chunk(kind, data):
        c = kind + data
        return struct.pack('>I', len(data)) + c + struct.pack('>I', zlib.crc32(c) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

# Signed distance-like inside tests, in picture units (x right, y up, one unit a pixel).
def heart(px, py, cx, cy, s):
    x = (px - cx) / s; y = (py - cy) / s
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0

def dot(px, py, cx, cy, r):
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r

def star(px, py, cx, cy, r):
    dx, dy = px - cx, py - cy
    d = math.hypot(dx, dy)
    if d == 0: return True
    a = math.atan2(dx, dy)
    k = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)  # 0..1 across one arm
    edge = r * (0.45 + 0.55 * abs(1 - 2 * k) ** 1.6)
    return d <= edge

def centres(stepx, stepy, shift):
    out = []
    j = 0
    y = stepy / 2
    while y < H + stepy:
        x = (stepx / 2) + (shift if j % 2 else 0)
        while x < W + stepx:
            out.append((x, y)); out.append((x - stepx, y))
            x += stepx
        y += stepy; j += 1
    return out

def shapes(kind):
    if kind == 'hearts':
        cs = centres(32, 26, 16)
        return lambda x, y: any(heart(x, y, cx, cy, 9) for cx, cy in cs if abs(cx - x) < 12 and abs(cy - y) < 12)
    if kind == 'dots':
        cs = centres(24, 20, 12)
        return lambda x, y: any(dot(x, y, cx, cy, 6) for cx, cy in cs if abs(cx - x) < 8 and abs(cy - y) < 8)
    if kind == 'stars':
        cs = centres(34, 27, 17)
        return lambda x, y: any(star(x, y, cx, cy, 11) for cx, cy in cs if abs(cx - x) < 13 and abs(cy - y) < 13)
    if kind == 'stripes':
        return lambda x, y: ((x + y) % 22) < 8

def picture(inside, hole, edge, plate):
    # Rows from the top of the picture.
    rows = []
    for row in range(H):
        y = H - 1 - row + 0.5
        line = []
        for col in range(W):
            x = col + 0.5
            if inside(x, y):
                near_edge = not all(inside(x + dx, y + dy) for dx, dy in ((1.5, 0), (-1.5, 0), (0, 1.5), (0, -1.5)))
                line.append(edge if (near_edge and edge) else hole)
            else:
                line.append(plate)
        rows.append(line)
    return rows

for kind in ('hearts', 'dots', 'stars', 'stripes'):
    inside = shapes(kind)
    # The finished pattern: white shapes, clear between them (its material gives the colour).
    png(os.path.join(OUT, 'Pattern' + kind.capitalize() + '.png'),
        picture(inside, (255, 255, 255, 255), None, (255, 255, 255, 0)))
    # The stencil: a pale plate with the shapes cut in it, outlined.
    png(os.path.join(OUT, 'Stencil' + kind.capitalize() + '.png'),
        picture(inside, (176, 190, 197, 255), (84, 110, 122, 255), (236, 239, 241, 255)))
