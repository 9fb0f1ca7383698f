/*
 * Paints one draw list in a fixed order: black over the whole drawable, the background colour,
 * solid world items, blended ones, then the UI in list order. paint drives this and then ends the
 * frame in the three caches, from which the painters fetch surfaces and textures as they draw. For
 * a world item, useLook sets colour, lighting and texture before the painter for its shape sends
 * the vertices. These steps share GL's state, so several of them set or restore what a later one
 * relies on.
 */
#include "app/window/gl/gl_painter.h"

#include <cmath>
#include <vector>

namespace app::window {

using namespace platform;

namespace {

// The sun: turned 50 degrees down and 30 to the left, like a new scene's light.
const Vec3 kSunHeading = Quat::euler(50, -30, 0) * Vec3::forward();
// On a white surface facing the sun squarely, ambient and sun add up to 1.10, which GL clamps to
// 1. A surface turned away from the sun keeps the ambient 0.42.
constexpr GLfloat kAmbient[] = {0.42f, 0.42f, 0.42f, 1};
constexpr GLfloat kSunLight[] = {0.68f, 0.68f, 0.68f, 1};
constexpr GLfloat kNoLight[] = {0, 0, 0, 1};

// GL reads the 16 floats column by column, so the first index of m.m is the column. The chosen
// matrix mode stays current afterwards.
void loadMatrix(GLenum mode, const Mat4& m) {
    glMatrixMode(mode);
    glLoadMatrixf(&m.m[0][0]);
}

// paintMesh uses only the sign: a scale of (-1, 1, 1) gives -1, which means mirrored. The
// translation plays no part.
float determinant3(const Mat4& m) {
    return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[2][1] * m.m[1][2]) -
           m.m[1][0] * (m.m[0][1] * m.m[2][2] - m.m[2][1] * m.m[0][2]) +
           m.m[2][0] * (m.m[0][1] * m.m[1][2] - m.m[1][1] * m.m[0][2]);
}

void color(const Color& c) {
    glColor4f(c.r, c.g, c.b, c.a);
}

// The corners run round the rectangle, so the fan makes two triangles. GL reads the arrays during
// glDrawArrays, so locals live long enough. Swapping v0 and v1 turns the texture upside down, as
// paintUi does for text.
void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    const GLfloat corners[] = {x0, y0, x1, y0, x1, y1, x0, y1};
    const GLfloat uv[] = {u0, v0, u1, v0, u1, v1, u0, v1};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glTexCoordPointer(2, GL_FLOAT, 0, uv);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void scissorTo(const Viewport& viewport, const std::optional<ScreenRect>& clip) {
    if (!clip) {
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        return;
    }
    // The clip is relative to the viewport's corner and grows to whole pixels: x from 10.4 to 20.2
    // in a viewport at 100 gives a start of 110 and a width of 11. An inverted clip becomes empty,
    // since glScissor rejects a negative size and would keep the previous box.
    auto x0 = static_cast<GLint>(std::floor(clip->min.x)), y0 = static_cast<GLint>(std::floor(clip->min.y));
    auto x1 = static_cast<GLint>(std::ceil(clip->max.x)), y1 = static_cast<GLint>(std::ceil(clip->max.y));
    glScissor(viewport.x + x0, viewport.y + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

} // namespace

void GlPainter::paint(const DrawList& list, PixelSize drawable, const Viewport& viewport) {
    // glClear obeys the scissor box, and the frame before may have left the test on, so it goes
    // off to blacken the whole drawable.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.width, drawable.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (viewport.width > 0 && viewport.height > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glClearColor(list.background.r, list.background.g, list.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        paintWorld(list);
        paintUi(list, viewport);
    }
    // The caches end their frame even when the viewport is empty and nothing was drawn.
    surfaces_.endFrame();
    textures_.endFrame();
    text_.endFrame();
}

// With a texture this leaves GL_TEXTURE as the matrix mode, so the painters select GL_MODELVIEW
// themselves.
void GlPainter::useLook(const Look& look) {
    if (look.lit)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    color(look.color);
    if (look.texture) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, textures_.of(*look.texture));
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        // In this order the scale applies first: u becomes u * scale + offset, so 0.25 with scale
        // 2 and offset 0.5 gives 1.
        glTranslatef(look.offset.x, look.offset.y, 0);
        glScalef(look.scale.x, look.scale.y, 1);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

void GlPainter::paintWorld(const DrawList& list) {
    if (!list.view) return;
    const View& view = *list.view;
    loadMatrix(GL_PROJECTION, view.projection);
    loadMatrix(GL_MODELVIEW, view.worldToCamera);
    // GL wants the direction to the light, hence the minus signs. The 0 in fourth place makes it a
    // direction and not a position, so the light falls at the same angle everywhere.
    const GLfloat towardsSun[] = {-kSunHeading.x, -kSunHeading.y, -kSunHeading.z, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, towardsSun); // in world space: given under the camera's matrix
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kSunLight);
    glLightfv(GL_LIGHT0, GL_SPECULAR, kNoLight);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE); // a shape's inner side is lit as well
    glEnable(GL_LIGHT0);
    // A scale in an item's matrix changes the length of its normals, which would change the
    // brightness too.
    glEnable(GL_NORMALIZE);
    // Makes the current colour the material's ambient and diffuse colour, so the colour set by
    // useLook also works on lit items.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const WorldItem& item : list.solid)
        paintItem(view, item);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Solid items still hide blended ones, but blended ones write no depth and so do not hide each
    // other. Their order in the list decides how they mix.
    glDepthMask(GL_FALSE);
    for (const WorldItem& item : list.blended)
        paintItem(view, item);

    // glClear leaves the depth buffer alone while its mask is off, so without this the next frame
    // would keep old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    // The UI uses plain texture coordinates, so the last item's offset and scale must not stay.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
}

// The look comes first because the painters rely on its state. Particles also take the colour as
// an argument, since their colour array replaces the current colour.
void GlPainter::paintItem(const View& view, const WorldItem& item) {
    useLook(item.look);
    if (auto* m = std::get_if<MeshItem>(&item.shape))
        paintMesh(view, item, *m);
    else if (auto* s = std::get_if<SpriteItem>(&item.shape))
        paintSprite(view, item, *s);
    else if (auto* l = std::get_if<LineItem>(&item.shape))
        paintLine(view, item, *l);
    else if (auto* p = std::get_if<ParticlesItem>(&item.shape))
        paintParticles(view, item.look.color, *p);
}

void GlPainter::paintMesh(const View& view, const WorldItem& item, const MeshItem& mesh) {
    const Surface& s =
        mesh.blended.empty() ? surfaces_.of(*mesh.mesh) : surfaces_.of(mesh.blended, *mesh.mesh);
    SurfacePart part = s.part(mesh.part);
    if (part.triangleCount == 0) return;
    loadMatrix(GL_MODELVIEW, view.worldToCamera * item.world);
    // Normals follow the triangles' winding, which looks clockwise on screen
    // from the side they point to; a mirroring transform turns that round.
    glFrontFace(determinant3(item.world) < 0 ? GL_CCW : GL_CW);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vec3), s.positions.data());
    glNormalPointer(GL_FLOAT, sizeof(Vec3), s.normals.data());
    if (item.look.texture) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, s.uvs.data());
    }
    // Vertices are not indexed, three to a triangle: a part with firstTriangle 4 and triangleCount
    // 2 draws vertices 12 to 17.
    glDrawArrays(GL_TRIANGLES, 3 * part.firstTriangle, 3 * part.triangleCount);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void GlPainter::paintSprite(const View& view, const WorldItem& item, const SpriteItem& sprite) {
    loadMatrix(GL_MODELVIEW, view.worldToCamera * item.world);
    if (sprite.outline.empty()) {
        quad(sprite.lo.x, sprite.lo.y, sprite.hi.x, sprite.hi.y, sprite.uvLo.x, sprite.uvLo.y, sprite.uvHi.x,
             sprite.uvHi.y);
        return;
    }
    // The fan starts from the outline's first point, so the shape must be fully visible from
    // there, as a convex one is. outlineUv needs an entry for each outline point.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(Vec2), sprite.outline.data());
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vec2), sprite.outlineUv.data());
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(sprite.outline.size()));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// Builds a ribbon that faces the camera, with two vertices for each point. The points are taken as
// world positions: item.world is not applied.
void GlPainter::paintLine(const View& view, const WorldItem& item, const LineItem& line) {
    loadMatrix(GL_MODELVIEW, view.worldToCamera);
    const auto& p = line.points;
    std::vector<Vec3> strip;
    strip.reserve(p.size() * 2);
    float half = line.width * 0.5f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Runs from the previous point to the next, held at the ends: for three points, p1 - p0,
        // p2 - p0 and p2 - p1. Segments share the vertices at a joint, so no gap opens there.
        Vec3 along = p[std::min(i + 1, p.size() - 1)] - p[i == 0 ? 0 : i - 1];
        // In an orthographic view the eye lies in the same direction from each point.
        Vec3 towardsEye = view.orthographic ? -view.forward : view.position - p[i];
        Vec3 side = cross(along, towardsEye).normalized() * half;
        strip.push_back(p[i] - side);
        strip.push_back(p[i] + side);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vec3), strip.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(strip.size()));
    glDisableClientState(GL_VERTEX_ARRAY);
}

void GlPainter::paintParticles(const View& view, Color tinted, const ParticlesItem& particles) {
    // Squares in the camera's own space, so that they face it.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    std::vector<GLfloat> corners;
    std::vector<GLfloat> colours;
    // Two triangles a particle make six vertices: 18 position floats and 24 colour floats.
    corners.reserve(particles.particles->size() * 18);
    colours.reserve(particles.particles->size() * 24);
    for (const Particle& q : *particles.particles) {
        // Only the centre goes through the camera's matrix. The corners are added afterwards, so a
        // size of 2 at camera x 5 spans 4 to 6 however the camera is turned.
        Vec3 c = view.worldToCamera.transformPoint(q.position);
        float h = q.size * 0.5f;
        Color shown = tint(q.color, tinted);
        const Vec3 at[6] = {{c.x - h, c.y - h, c.z}, {c.x + h, c.y - h, c.z}, {c.x + h, c.y + h, c.z},
                            {c.x - h, c.y - h, c.z}, {c.x + h, c.y + h, c.z}, {c.x - h, c.y + h, c.z}};
        for (const Vec3& v : at) {
            corners.insert(corners.end(), {v.x, v.y, v.z});
            colours.insert(colours.end(), {shown.r, shown.g, shown.b, shown.a});
        }
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, corners.data());
    glColorPointer(4, GL_FLOAT, 0, colours.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 3));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void GlPainter::paintUi(const DrawList& list, const Viewport& viewport) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel, with the origin at the viewport's lower left.
    glOrtho(0, viewport.width, 0, viewport.height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // paintWorld sets nothing when there is no view, so the UI sets up its own blending and
    // texture mode. Without a depth test, later items cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (const UiItem& item : list.ui) {
        scissorTo(viewport, item.clip);
        if (auto* img = std::get_if<UiImageItem>(&item.shape)) {
            if (img->texture) {
                glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, textures_.of(*img->texture));
            } else {
                glDisable(GL_TEXTURE_2D);
            }
            color(img->color);
            quad(img->rect.min.x, img->rect.min.y, img->rect.max.x, img->rect.max.y, img->uvLo.x, img->uvLo.y,
                 img->uvHi.x, img->uvHi.y);
        } else if (auto* text = std::get_if<UiTextItem>(&item.shape)) {
            int wrap = static_cast<int>(std::lround(text->rect.max.x - text->rect.min.x));
            const TextTexture* t = text_.of(text->text, text->pixelSize, wrap, text->alignment);
            if (!t) continue;
            auto w = static_cast<float>(t->width), h = static_cast<float>(t->height);
            // For a rectangle from 100 to 300 and a text 80 wide, x is 100 for left, 220 for right
            // and 160 otherwise.
            float x = text->alignment == TextAlignment::Left ? text->rect.min.x
                      : text->alignment == TextAlignment::Right
                          ? text->rect.max.x - w
                          : (text->rect.min.x + text->rect.max.x - w) * 0.5f;
            // Centred vertically whatever the alignment; text taller than its rectangle sticks out
            // equally above and below.
            float y = (text->rect.min.y + text->rect.max.y - h) * 0.5f;
            // On whole pixels each texel meets one screen pixel; in between, the text could blur.
            x = std::round(x);
            y = std::round(y);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, t->id);
            color(text->color);
            quad(x, y, x + w, y + h, 0, 1, 1, 0); // the texture's first row is the text's top
        }
    }
    glDisable(GL_TEXTURE_2D);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

} // namespace app::window
