#include "platform/gl_es2_graphics.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/frame_damage.h"
#include "platform/log_sink.h"
#include "platform/platform_settings.h"
#include "platform/platform_state.h"
#include "platform/present_pacer.h"
#include "platform/program_binary_cache.h"
#include "platform/quad_batch.h"
#include "platform/region_presenter.h"
#include "platform/texture_page_allocator.h"

namespace vaelmoor {
namespace {

// memcmp of two ranges that may be empty: an empty vector's data() may be null, which memcmp
// must not be given even for no bytes.
bool SameBytes(const void* a, const void* b, size_t bytes) {
  return bytes == 0 || std::memcmp(a, b, bytes) == 0;
}

// One shader pair reproduces the fixed-function states the client uses. The vertices arrive in
// clip space from the draw queue (which applies the quad program's registers and the screen
// path's pixel mapping), each with its texture factor.
constexpr const char* kVertexSource = R"(
attribute vec4 a_pos;
attribute vec2 a_uv;
attribute vec4 a_factor;
varying vec2 v_uv;
varying vec4 v_factor;
void main() {
  gl_Position = a_pos;
  v_uv = a_uv;
  v_factor = a_factor;
}
)";

// The fragment program is built per variant (texture or none, modulate or add for colour and
// alpha, alpha test or none, a factor colour or only white ones), the choices fixed by defines
// ahead of this source, so a fragment runs only the operations its draw uses; the alpha test's
// function and reference stay uniforms. A white factor is the identity of both operations
// (1 * x = x, min(1 + x, 1) = 1), so leaving it out changes no pixel.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_tex;
uniform float u_alpha_func;
uniform float u_alpha_ref;
varying vec2 v_uv;
varying vec4 v_factor;
bool passes(float func, float a, float ref) {
  if (func < 0.5) return false;
  if (func < 1.5) return a < ref;
  if (func < 2.5) return a == ref;
  if (func < 3.5) return a <= ref;
  if (func < 4.5) return a > ref;
  if (func < 5.5) return a != ref;
  if (func < 6.5) return a >= ref;
  return true;
}
void main() {
#if FACTOR
  vec4 f = v_factor;
#else
  vec4 f = vec4(1.0);
#endif
#if HAS_TEX
  vec4 t = texture2D(u_tex, v_uv);
#else
  vec4 t = vec4(1.0);
#endif
#if COLOR_ADD
  vec3 rgb = min(f.rgb + t.rgb, 1.0);
#else
  vec3 rgb = f.rgb * t.rgb;
#endif
#if ALPHA_ADD
  float a = min(f.a + t.a, 1.0);
#else
  float a = f.a * t.a;
#endif
#if ALPHA_TEST
  if (!passes(u_alpha_func, floor(a * 255.0 + 0.5), u_alpha_ref)) discard;
#endif
  gl_FragColor = vec4(rgb, a);
}
)";

GLenum ToGl(BlendFactor f) {
  switch (f) {
    case BlendFactor::kZero:
      return GL_ZERO;
    case BlendFactor::kOne:
      return GL_ONE;
    case BlendFactor::kSrcColor:
      return GL_SRC_COLOR;
    case BlendFactor::kInvSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::kSrcAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::kInvSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::kDestColor:
      return GL_DST_COLOR;
    case BlendFactor::kInvDestColor:
      return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::kDestAlpha:
      return GL_DST_ALPHA;
    case BlendFactor::kInvDestAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
  }
  return GL_ONE;
}

GLenum ToGl(CompareFunc f) {
  switch (f) {
    case CompareFunc::kNever:
      return GL_NEVER;
    case CompareFunc::kLess:
      return GL_LESS;
    case CompareFunc::kEqual:
      return GL_EQUAL;
    case CompareFunc::kLessEqual:
      return GL_LEQUAL;
    case CompareFunc::kGreater:
      return GL_GREATER;
    case CompareFunc::kNotEqual:
      return GL_NOTEQUAL;
    case CompareFunc::kGreaterEqual:
      return GL_GEQUAL;
    case CompareFunc::kAlways:
      return GL_ALWAYS;
  }
  return GL_ALWAYS;
}

GLint ToGl(TextureAddress a) {
  switch (a) {
    case TextureAddress::kWrap:
      return GL_REPEAT;
    case TextureAddress::kMirror:
      return GL_MIRRORED_REPEAT;
    case TextureAddress::kClamp:
      return GL_CLAMP_TO_EDGE;
  }
  return GL_CLAMP_TO_EDGE;
}

GLint ToGl(TextureFilter f) {
  return f == TextureFilter::kPoint ? GL_NEAREST : GL_LINEAR;
}

GLuint Compile(GLenum kind, const char* source, std::string* error, const char* prefix = "") {
  GLuint shader = glCreateShader(kind);
  const char* parts[2] = {prefix, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
  if (error) *error = std::string("shader compile failed: ") + log;
  glDeleteShader(shader);
  return 0;
}

// The fragment program variants: which operations a batch's fragments need.
constexpr int kVariantTexture = 1;
constexpr int kVariantColorAdd = 2;
constexpr int kVariantAlphaAdd = 4;
constexpr int kVariantAlphaTest = 8;
constexpr int kVariantFactor = 16;
constexpr int kVariantCount = 32;
// A batch this small (in pixels) runs an alpha test or a white factor it does not need faster
// than the programs switch.
constexpr float kSmallBatchPixels = 128 * 128;
// A white batch of fewer triangles than this (a window's or the login screen's background) keeps
// the factor program in use however large it is: a program that the frame needs for nothing
// else costs the driver its code and memory (0.7 MB at the login screen).
constexpr uint32_t kManyTriangles = 64;

// Whether the alpha test can change what a batch draws. The default test ("not 0") keeps the
// fragments whose alpha rounds to 0 out; with the source weighed by its alpha and the target by
// one or by one less it, such a fragment leaves the target as it was, so the test only matters
// while depth is written.
bool AlphaTestMatters(const BatchKey& k) {
  if (!k.alpha_test || k.alpha_func == CompareFunc::kAlways) return false;
  const bool drops_only_zero = k.alpha_ref == 0 && (k.alpha_func == CompareFunc::kNotEqual ||
                                                    k.alpha_func == CompareFunc::kGreater);
  const bool zero_keeps_target =
      k.blend_enabled && k.src_blend == BlendFactor::kSrcAlpha &&
      (k.dest_blend == BlendFactor::kInvSrcAlpha || k.dest_blend == BlendFactor::kOne);
  return !(drops_only_zero && zero_keeps_target && !(k.depth_test && k.depth_write));
}

// The states a batch whose every fragment has alpha 1 is drawn with: blending by the source's
// alpha then gives the source itself, and a test that drops only alpha below 1 drops nothing, so
// both go (the driver then skips reading the target). Any other states stay as they are.
BatchKey OpaqueKey(const BatchKey& k) {
  if (!k.blend_enabled || k.src_blend != BlendFactor::kSrcAlpha ||
      k.dest_blend != BlendFactor::kInvSrcAlpha || k.alpha_op != TextureOp::kModulate)
    return k;
  const bool test_passes_one =
      !k.alpha_test || k.alpha_func == CompareFunc::kAlways ||
      k.alpha_func == CompareFunc::kGreaterEqual ||
      ((k.alpha_func == CompareFunc::kGreater || k.alpha_func == CompareFunc::kNotEqual) &&
       k.alpha_ref < 255);
  if (!test_passes_one) return k;
  BatchKey opaque = k;
  opaque.blend_enabled = false;
  opaque.alpha_test = false;
  return opaque;
}

int VariantOf(const BatchKey& k, bool white) {
  return (k.texture != 0 ? kVariantTexture : 0) | (white ? 0 : kVariantFactor) |
         (k.color_op == TextureOp::kAdd ? kVariantColorAdd : 0) |
         (k.alpha_op == TextureOp::kAdd ? kVariantAlphaAdd : 0) |
         (AlphaTestMatters(k) ? kVariantAlphaTest : 0);
}

std::string VariantDefines(int variant) {
  std::string d;
  d += (variant & kVariantTexture) ? "#define HAS_TEX 1\n" : "#define HAS_TEX 0\n";
  d += (variant & kVariantColorAdd) ? "#define COLOR_ADD 1\n" : "#define COLOR_ADD 0\n";
  d += (variant & kVariantAlphaAdd) ? "#define ALPHA_ADD 1\n" : "#define ALPHA_ADD 0\n";
  d += (variant & kVariantAlphaTest) ? "#define ALPHA_TEST 1\n" : "#define ALPHA_TEST 0\n";
  d += (variant & kVariantFactor) ? "#define FACTOR 1\n" : "#define FACTOR 0\n";
  return d;
}

std::string_view GlText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr ? text : "";
}

// A cached program belongs to this driver and to these sources, every variant's defines included.
uint64_t ProgramCacheKey() {
  uint64_t key = ProgramBinaryCache::kHashSeed;
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION})
    key = ProgramBinaryCache::Hash(std::string(GlText(name)) + '\n', key);
  key = ProgramBinaryCache::Hash(kVertexSource, key);
  key = ProgramBinaryCache::Hash(kFragmentSource, key);
  for (int variant = 0; variant < kVariantCount; ++variant)
    key = ProgramBinaryCache::Hash(VariantDefines(variant), key);
  return key;
}

bool Filters(const SamplerState& s) {
  return s.mag == TextureFilter::kLinear || s.min == TextureFilter::kLinear;
}

// The sampler a batch is drawn with. Within [0, 1] a mirrored coordinate reads the texels a
// clamped one does, the linear filter's neighbours past either edge included (the mirror of
// texel -1 is texel 0, of texel n texel n - 1); the driver samples clamped textures on a faster
// path. A batch drawn texel for pixel samples each texel centre, where the linear filter reads
// what the point filter does, and the point filter is the driver's cheaper path.
SamplerState SamplerFor(const QuadBatch& batch) {
  const BatchKey& k = batch.key();
  SamplerState s = k.sampler;
  if (Filters(s) && batch.queued_one_to_one()) {
    s.mag = TextureFilter::kPoint;
    s.min = TextureFilter::kPoint;
  }
  if (batch.mirror_clamps_u()) s.address_u = TextureAddress::kClamp;
  if (batch.mirror_clamps_v()) s.address_v = TextureAddress::kClamp;
  return s;
}

// One linked variant and the uniform values last given to it.
struct GlProgram {
  GLuint id = 0;
  bool failed = false;
  GLint u_alpha_func = -1;
  GLint u_alpha_ref = -1;
  float alpha_func = -1.0f;
  float alpha_ref = -1.0f;
};

struct GlTexture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
  SamplerState applied;
  bool applied_valid = false;
  // The upload round a closed batch last used it in: while that round waits, changing the
  // texture must wait for its draws.
  uint64_t queued_round = 0;
  // A texture kept in a shared page (id 0): the page's handle and its place there.
  TextureHandle page = 0;
  TexturePageAllocator::Place place;
  // A shared page, which only the device draws with.
  bool is_page = false;
  // Every texel written with alpha 255 (a target's colour never counts as such).
  bool opaque = false;
  // Every texel written opaque white, so that a draw reads white wherever it reads.
  bool white = false;
  // The top left of a block of opaque white texels (WriteWhiteBlock); -1 where there is none.
  int white_x = -1;
  int white_y = -1;
};

// A rectangle of the target in clip space (x / w, y / w), grown by a quarter pixel each way (far
// more than the driver's snapping of corners moves them): two draws whose rectangles do not meet
// cover no pixel centre in common, so either may go first.
struct ClipRect {
  float x0, y0, x1, y1;
  bool Meets(const ClipRect& o) const {
    return !(x1 < o.x0 || o.x1 < x0 || y1 < o.y0 || o.y1 < y0);
  }
};

// A batch of the round still taking fans: a fan of its states joins it, drawn after its earlier
// fans, when no batch after it touches the fan's pixels.
struct PendingBatch {
  // Past this many fans a batch is told from others by its bounds alone.
  static constexpr size_t kMaxRects = 32;
  QuadBatch batch;
  ClipRect bounds{};
  // Held in the batch itself: every fan placed asks and adds to them.
  std::array<ClipRect, kMaxRects> rects;
  uint32_t rect_count = 0;
  bool rects_full = false;
  // Whether every fan gives alpha 1 wherever it draws (opaque texels, factor alpha 1).
  bool opaque = true;
  // The fans' corners' own bounds (x / w, y / w, not grown), or all of the target where a
  // corner lies behind the eye: what the program choice reads of the batch's size.
  ClipRect span{};
  bool spans_all = false;
  bool spans_none = true;

  bool Meets(const ClipRect& r) const {
    if (!bounds.Meets(r)) return false;
    if (rects_full) return true;
    for (uint32_t i = 0; i < rect_count; ++i)
      if (rects[i].Meets(r)) return true;
    return false;
  }
  void Add(const ClipRect& r) {
    if (rect_count == 0 && !rects_full) {
      bounds = r;
    } else {
      bounds = {std::min(bounds.x0, r.x0), std::min(bounds.y0, r.y0), std::max(bounds.x1, r.x1),
                std::max(bounds.y1, r.y1)};
    }
    if (rects_full) return;
    if (rect_count < kMaxRects) {
      rects[rect_count++] = r;
    } else {
      rects_full = true;
    }
  }
  // Adds a fan's corners' bounds; null for a fan with a corner behind the eye.
  void AddSpan(const ClipRect* r) {
    if (r == nullptr) {
      spans_all = true;
    } else if (spans_none) {
      span = *r;
    } else {
      span = {std::min(span.x0, r->x0), std::min(span.y0, r->y0), std::max(span.x1, r->x1),
              std::max(span.y1, r->y1)};
    }
    spans_none = false;
  }
  // Whether a fan reaches past the target's edges (or behind the eye).
  bool Crosses() const {
    return !spans_none &&
           (spans_all || span.x0 < -1.0f || span.x1 > 1.0f || span.y0 < -1.0f || span.y1 > 1.0f);
  }
  // The area of the target the fans span, in pixels.
  float Pixels(const BatchTarget& target) const {
    if (spans_all) return target.width * target.height;
    if (spans_none) return 0;
    const float x0 = std::min(1.0f, span.x0), x1 = std::max(-1.0f, span.x1);
    const float y0 = std::min(1.0f, span.y0), y1 = std::max(-1.0f, span.y1);
    if (x1 < x0 || y1 < y0) return 0;
    return (x1 - x0) * (y1 - y0) * target.width * target.height / 4;
  }
  void Clear() {
    batch.Clear();
    rect_count = 0;
    rects_full = false;
    opaque = true;
    spans_all = false;
    spans_none = true;
  }
};

// How many of the round's latest batches a fan may move back past.
constexpr size_t kLookBackBatches = 24;
// A round of this many batches is drawn before another begins.
constexpr size_t kMaxPendingBatches = 1024;

// A batch waiting for its round's upload: its states, chosen while its vertices were at hand,
// and its indices' place in the round's shared index array.
struct QueuedDraw {
  BatchKey key;
  bool white = true;
  SamplerState sampler;
  // Whether it spans more than kSmallBatchPixels, and whether it has kManyTriangles, where the
  // program choice reads that (only the choice, so that a frame whose batch only moved keeps its
  // states for the frame's damage).
  bool large = false;
  bool many = false;
  uint32_t first_index = 0;
  uint32_t index_count = 0;
  bool operator==(const QueuedDraw&) const = default;
};

// A run of quads as DoDrawQuadFan worked them out, with what that depended on besides each
// quad's own constants (c0, c1).
struct QuadRun {
  static constexpr uint8_t kInFront = 1;   // no corner behind the eye: its span holds
  static constexpr uint8_t kOneToOne = 2;  // maps its texels one to one
  static constexpr uint8_t kUInside = 4;   // every u within [0, 1]
  static constexpr uint8_t kVInside = 8;
  // A run longer than this is not kept.
  static constexpr size_t kMaxQuads = 1 << 20;
  QuadRunId id = 0;  // 0 while the slot is free
  bool kept = false;
  bool broken = false;
  BatchKey drawn;  // the states and bound texture the quads were drawn with
  BatchKey key;    // the states they were queued with (a page's, where they read one)
  uint32_t factor = 0;
  float xyz[12] = {};
  float constants[40] = {};  // c2..c11
  float last_c0_c1[8] = {};
  BatchTarget target;
  // The drawn texture's page (0: a texture of its own), its place there and the page's size.
  TextureHandle page = 0;
  TexturePageAllocator::Place place;
  int page_width = 0;
  int page_height = 0;
  std::vector<BatchVertex> vertices;  // four a quad, as queued
  std::vector<ClipRect> spans;
  std::vector<uint8_t> flags;
  // Where the round's vertices hold a copy of `vertices` from `standing_first` on, written by
  // the run's drawing in round `standing_round` and not written over since.
  bool standing = false;
  size_t standing_first = 0;
  uint64_t standing_round = 0;
};
constexpr size_t kKeptQuadRuns = 8;

// The buffer objects one upload round is drawn from. Rounds take the pairs in turn, so a round
// writes a pair the driver has most likely finished reading.
struct StreamBuffers {
  GLuint vertices = 0;
  GLuint indices = 0;
  size_t vertex_bytes = 0;  // capacity
  size_t index_bytes = 0;
};
constexpr size_t kStreamBufferPairs = 8;

// The live textures by handle: a handle is its slot's number with the slot's reuse count above
// it, so that finding one is an index and a handle kept past its texture's deletion finds
// nothing. Freed slots are used again oldest first, which keeps a slot's count from coming round
// soon.
class TextureTable {
 public:
  static constexpr uint32_t kSlotBits = 20;
  static constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

  GlTexture* Find(TextureHandle handle) {
    const uint32_t number = handle & kSlotMask;
    if (number == 0 || number > slots_.size()) return nullptr;
    Slot& slot = slots_[number - 1];
    return slot.handle == handle ? &slot.texture : nullptr;
  }
  const GlTexture* Find(TextureHandle handle) const {
    return const_cast<TextureTable*>(this)->Find(handle);
  }
  // 0 when every slot is taken.
  TextureHandle Add(const GlTexture& texture) {
    uint32_t number = 0;
    if (!free_.empty()) {
      number = free_.front();
      free_.pop_front();
    } else if (slots_.size() < kSlotMask) {
      slots_.emplace_back();
      number = static_cast<uint32_t>(slots_.size());
    } else {
      return 0;
    }
    Slot& slot = slots_[number - 1];
    ++layout_;
    slot.reuse = (slot.reuse + 1) & (0xFFFFFFFFu >> kSlotBits);
    slot.handle = (slot.reuse << kSlotBits) | number;
    slot.texture = texture;
    return slot.handle;
  }
  void Remove(TextureHandle handle) {
    if (Find(handle) == nullptr) return;
    const uint32_t number = handle & kSlotMask;
    slots_[number - 1].handle = 0;
    free_.push_back(number);
    ++layout_;
  }
  // Changes whenever a texture is added or removed (a found pointer may then be stale) and
  // whenever Moved says a texture's page or a page's size changed.
  uint64_t layout() const { return layout_; }
  void Moved() { ++layout_; }
  template <typename F>
  void ForEach(F f) {
    for (Slot& slot : slots_)
      if (slot.handle != 0) f(slot.texture);
  }

 private:
  struct Slot {
    TextureHandle handle = 0;  // 0 while free
    uint32_t reuse = 0;
    GlTexture texture;
  };
  std::vector<Slot> slots_;
  std::deque<uint32_t> free_;
  uint64_t layout_ = 1;
};

// A depth clear asked for and not yet made: it waits for the first batch that tests depth,
// since no other batch reads or writes it.
struct PendingDepthClear {
  bool pending = false;
  float depth = 1.0f;
  bool operator==(const PendingDepthClear&) const = default;
};

// A colour clear asked for and not yet made: it goes out with the next draws, so that a frame
// that is not drawn sends nothing at all.
struct PendingColourClear {
  bool pending = false;
  uint32_t argb = 0;
  bool operator==(const PendingColourClear&) const = default;
};

// The back buffer's last presented frame as the device drew it: the clears it began with and
// its batches with their vertices and indices. A frame that would draw the same again, with no
// texture or target changed since, leaves the picture on screen as it is.
struct ShownFrame {
  bool valid = false;
  uint32_t exposures = 0;
  PendingColourClear colour_clear;
  PendingDepthClear depth_clear;
  std::vector<QueuedDraw> draws;
  std::vector<BatchVertex> vertices;
  std::vector<uint16_t> indices;
};

std::atomic<uint32_t> g_window_exposures{0};

struct GlTarget {
  GLuint fbo = 0;
  GLuint depth = 0;
  TextureHandle colour = 0;
  int width = 0;
  int height = 0;
  PendingDepthClear depth_clear;
};

// The refresh rate of the display the window is on; 0 when it does not tell.
int32_t WindowRefreshHz(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

// What the device found for the texture a quad draws, kept for the quads after it (see
// GlEs2Graphics::QuadTextureOf).
struct QuadTexture {
  TextureHandle handle = 0;
  uint64_t layout = 0;  // the table's layout it was found in; 0: nothing kept
  GlTexture* texture = nullptr;
  // Whether the texture lies in a page that is there, and its place there as texture
  // coordinates: u to u * u_scale + u_offset, v likewise.
  bool in_page = false;
  float u_scale = 0;
  float u_offset = 0;
  float v_scale = 0;
  float v_offset = 0;
  // The states its quads are drawn with from the page, made for this key version.
  uint64_t page_key_for = 0;
  BatchKey page_key;
};

class GlEs2Graphics final : public GraphicsDevice {
 public:
  GlEs2Graphics(SDL_Window* window, SDL_GLContext context)
      : window_(window),
        context_(context),
        pages_(GetPlatformSettings().texture_page_side,
               GetPlatformSettings().texture_page_max_side),
        pacer_(WindowRefreshHz(window)) {}

  ~GlEs2Graphics() override {
    if (context_ == nullptr) return;
    SDL_GL_MakeCurrent(window_, context_);
    for (auto& [handle, target] : targets_) {
      glDeleteFramebuffers(1, &target.fbo);
      glDeleteRenderbuffers(1, &target.depth);
    }
    textures_.ForEach([](GlTexture& texture) { glDeleteTextures(1, &texture.id); });
    for (StreamBuffers& b : stream_) {
      if (b.vertices != 0) glDeleteBuffers(1, &b.vertices);
      if (b.indices != 0) glDeleteBuffers(1, &b.indices);
    }
    for (GlProgram& program : programs_)
      if (program.id != 0) glDeleteProgram(program.id);
    if (copy_fbo_ != 0) glDeleteFramebuffers(1, &copy_fbo_);
    if (vertex_shader_ != 0) glDeleteShader(vertex_shader_);
    SDL_GL_DeleteContext(context_);
  }

  bool Init(int width, int height, std::string* error) {
    OpenProgramCache();
    // The common variant is built now, so that a driver which cannot build it fails here.
    GlProgram* first = Program(kVariantTexture | kVariantFactor, error);
    if (first == nullptr) return false;
    UseProgram(kVariantTexture | kVariantFactor);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    set_size(width, height);
    ApplyViewport();
    if (glGetError() != GL_NO_ERROR) return false;
    pages_usable_ = CanCopyOutOfPages();
    return true;
  }

  void SetRegionPresenter(std::unique_ptr<RegionPresenter> presenter) {
    region_presenter_ = std::move(presenter);
  }

  void KeepTexturesApart() {
    BreakRun();
    Flush();
    frame_touched_ = true;
    pages_usable_ = false;
    textures_.ForEach([this](GlTexture& texture) {
      if (texture.page != 0) MoveOutOfPage(texture);
    });
  }

 protected:
  bool DoResize(int width, int height) override {
    BreakRun();
    Flush();
    frame_touched_ = true;
    set_size(width, height);
    if (current_target_ == 0) ApplyViewport();
    return true;
  }

  int MaxTextureSize() const override {
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    return max_size;
  }

  // A small texture goes into a shared page, so that draws of several such textures share a
  // call; it keeps a texture of its own when that fails.
  TextureHandle DoCreateTexture(int width, int height) override {
    BreakRun();
    frame_touched_ = true;
    if (pages_usable_ && pages_.Takes(width, height)) {
      const TextureHandle handle = CreatePagedTexture(width, height);
      if (handle != 0) return handle;
    }
    return CreateOwnTexture(width, height);
  }

  TextureHandle CreateOwnTexture(int width, int height) {
    const int max_size = MaxTextureSize();
    if (width > max_size || height > max_size) return 0;
    GlTexture texture;
    texture.width = width;
    texture.height = height;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    applied_.texture_valid = false;
    std::vector<uint8_t> zero(static_cast<size_t>(width) * height * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 zero.data());
    if (glGetError() != GL_NO_ERROR) {
      glDeleteTextures(1, &texture.id);
      return 0;
    }
    const TextureHandle handle = textures_.Add(texture);
    if (handle == 0) glDeleteTextures(1, &texture.id);
    return handle;
  }

  bool DoUpdateTexture(TextureHandle handle, int x, int y, int width, int height,
                       const uint8_t* rgba, int pitch) override {
    BreakRun();
    GlTexture* texture = textures_.Find(handle);
    if (texture == nullptr || texture->is_page) return false;
    // Draws queued with the old texels go first.
    if (Queues(*texture)) Flush();
    const bool block_opaque = BlockOpaque(width, height, rgba, pitch);
    const bool block_white = block_opaque && BlockWhite(width, height, rgba, pitch);
    if (x == 0 && y == 0 && width == texture->width && height == texture->height) {
      texture->opaque = block_opaque && !IsTargetColour(handle);
      texture->white = block_white && !IsTargetColour(handle);
    } else {
      if (!block_opaque) texture->opaque = false;
      if (!block_white) texture->white = false;
    }
    if (texture->white_x >= 0 && !block_white &&
        !KeepsWhiteBlock(*texture, x, y, width, height, rgba, pitch))
      texture->white_x = texture->white_y = -1;
    frame_touched_ = true;
    if (texture->page != 0) return WritePaged(*texture, x, y, width, height, rgba, pitch);
    glBindTexture(GL_TEXTURE_2D, texture->id);
    applied_.texture_valid = false;
    if (pitch == width * 4) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
      // ES 2.0 has no unpack row length: send row by row.
      for (int row = 0; row < height; ++row)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba + static_cast<size_t>(row) * pitch);
    }
    return glGetError() == GL_NO_ERROR;
  }

  static bool BlockOpaque(int width, int height, const uint8_t* rgba, int pitch) {
    for (int row = 0; row < height; ++row) {
      const uint8_t* p = rgba + static_cast<size_t>(row) * pitch + 3;
      for (int col = 0; col < width; ++col, p += 4)
        if (*p != 255) return false;
    }
    return true;
  }

  static bool BlockWhite(int width, int height, const uint8_t* rgba, int pitch) {
    for (int row = 0; row < height; ++row) {
      const uint8_t* p = rgba + static_cast<size_t>(row) * pitch;
      for (int i = 0; i < width * 4; ++i)
        if (p[i] != 255) return false;
    }
    return true;
  }

  // Whether an update of the block at x, y leaves the texture's white block white: it misses
  // the block, or writes white where it meets it.
  static bool KeepsWhiteBlock(const GlTexture& texture, int x, int y, int width, int height,
                              const uint8_t* rgba, int pitch) {
    const int x0 = std::max(x, texture.white_x), y0 = std::max(y, texture.white_y);
    const int x1 = std::min(x + width, texture.white_x + GraphicsDevice::kWhiteBlock);
    const int y1 = std::min(y + height, texture.white_y + GraphicsDevice::kWhiteBlock);
    if (x0 >= x1 || y0 >= y1) return true;
    return BlockWhite(x1 - x0, y1 - y0,
                      rgba + static_cast<size_t>(y0 - y) * pitch + static_cast<size_t>(x0 - x) * 4,
                      pitch);
  }

  // Only a texture of its own keeps a white block: a page's places move and targets are drawn.
  bool DoWriteWhiteBlock(TextureHandle handle, int x, int y) override {
    GlTexture* texture = textures_.Find(handle);
    if (texture == nullptr || texture->is_page || texture->page != 0 || IsTargetColour(handle))
      return GraphicsDevice::DoWriteWhiteBlock(handle, x, y);
    if (!GraphicsDevice::DoWriteWhiteBlock(handle, x, y)) return false;
    texture = textures_.Find(handle);
    if (texture == nullptr) return false;
    texture->white_x = x;
    texture->white_y = y;
    return true;
  }

  bool IsTargetColour(TextureHandle handle) const {
    for (const auto& [id, target] : targets_)
      if (target.colour == handle) return true;
    return false;
  }

  void DoDeleteTexture(TextureHandle handle) override {
    BreakRun();
    const GlTexture* texture = textures_.Find(handle);
    if (texture == nullptr || texture->is_page) return;
    if (Queues(*texture)) Flush();
    frame_touched_ = true;
    if (texture->page != 0) {
      const TexturePageAllocator::Place place = texture->place;
      const int width = texture->width;
      textures_.Remove(handle);
      ReleasePlace(place, width);
      return;
    }
    glDeleteTextures(1, &texture->id);
    applied_.texture_valid = false;
    textures_.Remove(handle);
  }

  bool TextureSize(TextureHandle handle, int& width, int& height) const override {
    const GlTexture* texture = textures_.Find(handle);
    if (texture == nullptr) return false;
    width = texture->width;
    height = texture->height;
    return true;
  }

  RenderTargetHandle DoCreateRenderTarget(int width, int height) override {
    BreakRun();
    frame_touched_ = true;
    GlTarget target;
    target.width = width;
    target.height = height;
    target.colour = CreateOwnTexture(width, height);
    if (target.colour == 0) return 0;
    glGenFramebuffers(1, &target.fbo);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           textures_.Find(target.colour)->id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    BindFramebuffer(current_target_);
    if (!complete) {
      glDeleteFramebuffers(1, &target.fbo);
      glDeleteRenderbuffers(1, &target.depth);
      DoDeleteTexture(target.colour);
      return 0;
    }
    const RenderTargetHandle handle = next_handle_++;
    targets_[handle] = target;
    return handle;
  }

  TextureHandle DoRenderTargetTexture(RenderTargetHandle handle) const override {
    auto it = targets_.find(handle);
    return it == targets_.end() ? 0 : it->second.colour;
  }

  void DoDeleteRenderTarget(RenderTargetHandle handle) override {
    BreakRun();
    auto it = targets_.find(handle);
    if (it == targets_.end()) return;
    Flush();
    frame_touched_ = true;
    if (current_target_ == handle) DoSetRenderTarget(0);
    glDeleteFramebuffers(1, &it->second.fbo);
    glDeleteRenderbuffers(1, &it->second.depth);
    DoDeleteTexture(it->second.colour);
    targets_.erase(it);
  }

  bool DoSetRenderTarget(RenderTargetHandle handle) override {
    BreakRun();
    if (handle != 0 && targets_.find(handle) == targets_.end()) return false;
    Flush();
    if (handle != current_target_) frame_touched_ = true;
    current_target_ = handle;
    BindFramebuffer(handle);
    ApplyViewport();
    return true;
  }

  void DoClear(uint32_t argb, float depth) override {
    BreakRun();
    Flush();
    if (current_target_ == 0) back_buffer_stale_ = false;
    colour_clear_ = {true, argb};
    PendingDepthClear& pending = DepthClearOf(current_target_);
    pending.pending = true;
    pending.depth = depth;
  }

  PendingDepthClear& DepthClearOf(RenderTargetHandle handle) {
    return handle == 0 ? back_buffer_depth_clear_ : targets_.at(handle).depth_clear;
  }

  // The current target's waiting depth clear, made before a batch that tests depth.
  void ClearDepthIfPending() {
    PendingDepthClear& pending = DepthClearOf(current_target_);
    if (!pending.pending) return;
    glClearDepthf(pending.depth);
    glDepthMask(GL_TRUE);
    applied_.depth_write_valid = false;
    glClear(GL_DEPTH_BUFFER_BIT);
    pending.pending = false;
  }

  // The quad's corners are worked out once and written straight into the batch chosen for them.
  // Out of line: the plain quads' entry calls it too, so that the placing is compiled once.
  [[gnu::noinline]] void DoDrawQuadFan(const float* xyz) override {
    const BatchKey& drawn = CurrentKey();
    PlaceQuad<true>(drawn, CornersOf(xyz), xyz);
  }

  // A plain quad under the 2D projection of the target's own size is taken to map its texels
  // one to one where its constants show it (QuadCorners::PlainQuadOneToOne), without the test
  // of its corners; every other quad goes as DoDrawQuadFan's.
  void DoDrawPlainQuadFan(const float* xyz) override {
    if (pixel_for_ != constants_version() || pixel_target_for_ != target_version_) {
      pixel_ = QuadCorners::PixelProgram(constants(), batch_target_);
      pixel_for_ = constants_version();
      pixel_target_for_ = target_version_;
    }
    plain_quad_ = pixel_;
    DoDrawQuadFan(xyz);
    plain_quad_ = false;
  }

  // QuadCorners::Of of the current constants, through OfFlat while they are flat (nearly every
  // quad: the 2D projection unrotated), which is asked again only after they changed.
  [[gnu::always_inline]] QuadCorners CornersOf(const float* xyz) {
    if (flat_for_ != constants_version()) {
      flat_ = QuadCorners::FlatProgram(constants());
      flat_for_ = constants_version();
    }
    QuadCorners q;
    if (flat_ && QuadCorners::OfFlat(xyz, constants(), batch_target_, q)) return q;
    return QuadCorners::Of(xyz, constants(), batch_target_);
  }

  // Queues a quad drawn with `drawn` as a fan of its four corners would be queued (see
  // PlaceFan), reading its texture's page where it can. Quad fans (`kQuadFan`, with their
  // `xyz`) also go into the run being recorded; a screen rectangle comes with its `rect`.
  // `drawn` is CurrentKey().
  template <bool kQuadFan>
  [[gnu::always_inline]] void PlaceQuad(const BatchKey& drawn, QuadCorners q, const float* xyz,
                                        const ScreenQuad* rect = nullptr) {
    QuadTexture& found = QuadTextureOf(drawn.texture);
    GlTexture* texture = found.texture;
    if (texture != nullptr && texture->white && WhiteJoinsBatch(*texture, drawn, q)) return;
    const BatchKey* key = &drawn;
    bool one_to_one = false;
    // Asked only where needed, of a texture there. A plain quad under the pixel program
    // (plain_quad_) needs no test of its corners where its constants show it maps its texture
    // one to one, nor does a screen rectangle whose own numbers show it.
    const auto texel_for_pixel = [&] {
      return (kQuadFan && plain_quad_ &&
              QuadCorners::PlainQuadOneToOne(xyz, constants(), texture->width, texture->height)) ||
             (!kQuadFan && rect != nullptr &&
              QuadCorners::PlainRectOneToOne(*rect, texture->width, texture->height,
                                             batch_target_)) ||
             q.MapsTexelsOneToOne(texture->width, texture->height, batch_target_);
    };
    // The test serves a page (whose fans must read their texels one to one) and the filter
    // chosen when the batch goes out.
    const bool paged = texture != nullptr && texture->page != 0;
    if (paged) {
      one_to_one = texel_for_pixel();
      if (one_to_one && q.TexturesInside() && found.in_page) {
        if (found.page_key_for != key_version()) {
          PageKeyFor(*texture, drawn, found.page_key);
          found.page_key_for = key_version();
        }
        q.Retexture(found.u_scale, found.u_offset, found.v_scale, found.v_offset);
        key = &found.page_key;
      } else {
        MoveOutOfPage(*texture);
      }
    }
    ClipRect span{};
    const bool in_front = q.Bounds(span.x0, span.y0, span.x1, span.y1);
    const uint32_t factor = state().texture_factor;
    PendingBatch& p = BatchFor(*key, 4, in_front ? &span : nullptr, texture);
    // For the filter alone the answer is already known where the batch has a quad that maps
    // its texels otherwise; a run being recorded keeps each quad's own answer.
    if (!paged && texture != nullptr && Filters(drawn.sampler) &&
        (p.batch.empty() || p.batch.queued_one_to_one() || (kQuadFan && recording_ != nullptr)))
      one_to_one = texel_for_pixel();
    p.opaque = p.opaque && texture != nullptr && texture->opaque && (factor >> 24) == 0xFF;
    p.batch.AddQuad(*key, q, factor, one_to_one);
    if (kQuadFan && recording_ != nullptr)
      RecordQuad(drawn, *key, q, factor, one_to_one, in_front ? &span : nullptr, xyz);
  }

  // A quad of a texture white throughout reads white wherever it reads, as does the middle
  // texel of a white block. Where a batch of the round whose texture holds one has the quad's
  // states but for the texture, and no batch after it touches the quad's pixels, the quad joins
  // it reading that texel (a name plate's box goes out with the plates' text). False with
  // nothing queued otherwise.
  bool WhiteJoinsBatch(const GlTexture& white, const BatchKey& drawn, QuadCorners& q) {
    if (pending_count_ == 0 || round_vertices_.count + 4 > QuadBatch::kMaxVertices) return false;
    ClipRect span{};
    const bool in_front = q.Bounds(span.x0, span.y0, span.x1, span.y1);
    const ClipRect rect = Grown(in_front ? &span : nullptr);
    const size_t lowest = pending_count_ > kLookBackBatches ? pending_count_ - kLookBackBatches : 0;
    for (size_t j = pending_count_; j-- > lowest;) {
      const PendingBatch& p = pending_[j];
      if (!p.batch.empty() && p.batch.HasRoomFor(4)) {
        const BatchKey& key = p.batch.key();
        BatchKey own = drawn;
        own.texture = key.texture;
        own.sampler = key.sampler;
        const GlTexture* holder = own == key ? textures_.Find(key.texture) : nullptr;
        if (holder != nullptr && holder->white_x >= 0) {
          JoinWhite(j, *holder, white, q, rect, in_front ? &span : nullptr);
          return true;
        }
      }
      if (p.Meets(rect)) break;
    }
    return false;
  }

  void JoinWhite(size_t target, const GlTexture& holder, const GlTexture& white, QuadCorners& q,
                 const ClipRect& rect, const ClipRect* span) {
    // A run keeps quads as their own texture gives them.
    BreakRun();
    q.u = CornerLanes{} +
          (static_cast<float>(holder.white_x) + 1.5f) / static_cast<float>(holder.width);
    q.v = CornerLanes{} +
          (static_cast<float>(holder.white_y) + 1.5f) / static_cast<float>(holder.height);
    PendingBatch& p = JoinBatch(target, rect, span, nullptr);
    // The batch was chosen for another texture than the one bound: the next draw chooses again.
    queued_for_ = kNoKeyVersion;
    const uint32_t factor = state().texture_factor;
    p.opaque = p.opaque && white.opaque && (factor >> 24) == 0xFF;
    // One texel centre throughout reads the same texel under either filter.
    p.batch.AddQuad(p.batch.key(), q, factor, true);
  }

  // What PlaceQuad finds for the texture `handle`, found again only when another texture is
  // drawn or the textures' table or places changed: consecutive quads mostly draw one texture.
  QuadTexture& QuadTextureOf(TextureHandle handle) {
    QuadTexture& t = quad_texture_;
    if (t.handle == handle && t.layout == textures_.layout()) return t;
    t.handle = handle;
    t.layout = textures_.layout();
    t.texture = textures_.Find(handle);
    t.in_page = false;
    t.page_key_for = kNoKeyVersion;
    if (t.texture == nullptr || t.texture->page == 0) return t;
    const GlTexture* page = textures_.Find(t.texture->page);
    if (page == nullptr) return t;
    const GlTexture& texture = *t.texture;
    const auto width = static_cast<float>(page->width);
    const auto height = static_cast<float>(page->height);
    t.in_page = true;
    t.u_scale = static_cast<float>(texture.width) / width;
    t.u_offset = static_cast<float>(texture.place.x) / width;
    t.v_scale = static_cast<float>(texture.height) / height;
    t.v_offset = static_cast<float>(texture.place.y) / height;
    return t;
  }

  bool DoBeginQuadRun(QuadRunId id) override {
    DoEndQuadRun();
    QuadRun* slot = &runs_[0];
    for (QuadRun& run : runs_) {
      if (run.id == 0) {
        slot = &run;
        break;
      }
      if (run.id < slot->id) slot = &run;
    }
    slot->id = id;
    slot->kept = false;
    slot->broken = false;
    slot->standing = false;
    slot->vertices.clear();
    slot->spans.clear();
    slot->flags.clear();
    recording_ = slot;
    return true;
  }

  void DoEndQuadRun() override {
    if (recording_ == nullptr) return;
    QuadRun& run = *recording_;
    recording_ = nullptr;
    run.kept = !run.broken && (run.flags.empty() || SamePlacement(run));
  }

  int DoQuadRunQuads(QuadRunId id) const override {
    const QuadRun* run = FindRun(id);
    return run != nullptr && run->kept ? static_cast<int>(run->flags.size()) : -1;
  }

  // The run's quads go where DoDrawQuadFan would put each; while the newest batch takes them
  // (as it does every quad after one it took, until it is full), they go in together.
  int DoDrawQuadRun(QuadRunId id, uint32_t factor, const float* xyz, float* last_c0_c1) override {
    QuadRun* found = FindRun(id);
    if (found == nullptr || !found->kept || recording_ != nullptr) return -1;
    QuadRun& run = *found;
    const size_t n = run.flags.size();
    if (n == 0) return 0;
    if (!SameInputs(run, factor, xyz) || !(CurrentKey() == run.drawn) || !SamePlacement(run))
      return -1;
    GlTexture* texture = run.drawn.texture != 0 ? textures_.Find(run.drawn.texture) : nullptr;
    const bool opaque = texture != nullptr && texture->opaque && (factor >> 24) == 0xFF;
    const BatchVertex* vertices = run.vertices.data();
    // A run drawn where the last round that drew it put it (the map's tiles at the start of
    // every frame) finds its vertices there still, unless a flush comes in between.
    const uint64_t round = upload_round_;
    const size_t first = round_vertices_.count;
    const bool standing = run.standing && run.standing_first == first;
    const auto add = [&](QuadBatch& batch, size_t at, size_t count, bool one_to_one, bool u_inside,
                         bool v_inside) {
      if (standing && upload_round_ == round && round_vertices_.count == first + 4 * at)
        batch.AddStandingQuads(run.key, count, factor, one_to_one, u_inside, v_inside);
      else
        batch.AddQuads(run.key, vertices + 4 * at, count, factor, one_to_one, u_inside, v_inside);
    };
    for (size_t i = 0; i < n;) {
      const uint8_t flags = run.flags[i];
      PendingBatch& p =
          BatchFor(run.key, 4, (flags & QuadRun::kInFront) != 0 ? &run.spans[i] : nullptr, texture);
      p.opaque = p.opaque && opaque;
      add(p.batch, i, 1, (flags & QuadRun::kOneToOne) != 0, (flags & QuadRun::kUInside) != 0,
          (flags & QuadRun::kVInside) != 0);
      ++i;
      if (last_target_ + 1 != pending_count_) continue;
      const size_t room = std::min(QuadBatch::kMaxVertices - round_vertices_.count,
                                   QuadBatch::kMaxVertices - p.batch.vertex_count()) /
                          4;
      const size_t end = i + std::min(n - i, room);
      uint8_t all = QuadRun::kOneToOne | QuadRun::kUInside | QuadRun::kVInside;
      for (size_t j = i; j < end; ++j) {
        const uint8_t f = run.flags[j];
        const ClipRect* span = (f & QuadRun::kInFront) != 0 ? &run.spans[j] : nullptr;
        p.Add(Grown(span));
        p.AddSpan(span);
        all &= f;
      }
      add(p.batch, i, end - i, (all & QuadRun::kOneToOne) != 0, (all & QuadRun::kUInside) != 0,
          (all & QuadRun::kVInside) != 0);
      i = end;
    }
    // Only a run written whole in one round stands as one block.
    run.standing = upload_round_ == round;
    run.standing_first = first;
    run.standing_round = round;
    std::copy(run.last_c0_c1, run.last_c0_c1 + 8, last_c0_c1);
    return static_cast<int>(n);
  }

  void DoDrawScreenFan(const ScreenVertex* v, int count) override {
    BreakRun();
    if (static_cast<size_t>(count) > QuadBatch::kMaxVertices) return;
    const BatchKey& key = CurrentKey();
    // Four corners (a glyph, a box) take the quads' path, with the same result.
    if (count == 4) {
      PlaceQuad<false>(key, QuadCorners::OfScreen(v, batch_target_), nullptr);
      return;
    }
    fan_.Clear();
    fan_.AddScreenFan(key, v, count, state().texture_factor, CurrentBatchTarget());
    PlaceFan(key);
  }

  // As DoDrawScreenFan places each: the factor is not part of the key, so one key serves all.
  void DoDrawScreenFans(const ScreenVertex* v, const uint32_t* factors, int count) override {
    PlaceScreenQuads(factors, count,
                     [&](int i) { return QuadCorners::OfScreen(v + 4 * i, batch_target_); });
  }

  // As DoDrawScreenFans places the rectangles' corners, worked out from the rectangles.
  void DoDrawScreenRects(const ScreenQuad* rects, const uint32_t* factors, int count) override {
    PlaceScreenQuads(
        factors, count, [&](int i) { return QuadCorners::OfRect(rects[i], batch_target_); }, rects);
  }

  // Each of `count` screen quads with its factor, its corners from `corners_of`(its index);
  // `rects`, where given, are the rectangles they were made from.
  template <class CornersOf>
  void PlaceScreenQuads(const uint32_t* factors, int count, const CornersOf& corners_of,
                        const ScreenQuad* rects = nullptr) {
    BreakRun();
    const BatchKey& key = CurrentKey();
    for (int i = 0; i < count; ++i) {
      SetFactor(factors[i]);
      PlaceQuad<false>(key, corners_of(i), nullptr, rects != nullptr ? rects + i : nullptr);
    }
  }

  bool DoReadPixels(int x, int y, int width, int height, std::vector<uint32_t>& argb) override {
    BreakRun();
    if (current_target_ == 0 && back_buffer_stale_) RedrawShown();
    Flush();
    int tw = 0, th = 0;
    TargetSize(tw, th);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    // The back buffer's rows run bottom-up in GL; off-screen targets are kept top-down.
    int gl_y = y;
    if (current_target_ == 0) gl_y = ViewportBottom() + (th - y - height);
    glReadPixels(x, gl_y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
    argb.assign(static_cast<size_t>(width) * height, 0);
    for (int row = 0; row < height; ++row) {
      const int src_row = current_target_ == 0 ? height - 1 - row : row;
      for (int col = 0; col < width; ++col) {
        const uint8_t* p = &rgba[(static_cast<size_t>(src_row) * width + col) * 4];
        argb[static_cast<size_t>(row) * width + col] =
            (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      }
    }
    return true;
  }

  bool DoPresent() override {
    BreakRun();
    CloseBatches();
    // Where the swap does not wait for the display, the frame waits here for its turn.
    SleepMs(pacer_.WaitBeforePresentMs());
    const uint32_t exposures = g_window_exposures.load();
    if (current_target_ == 0 && !frame_touched_ && shown_.valid && shown_.exposures == exposures &&
        MatchesShown()) {
      // The same picture again: the one on screen stays, and the driver draws nothing.
      DropQueued();
      back_buffer_stale_ = true;
      return true;
    }
    FrameDamage damage(width(), height());
    if (current_target_ == 0 && !frame_touched_) {
      if (region_presenter_ != nullptr) damage = ShownDamage(exposures);
      KeepShown(exposures);
    } else {
      shown_.valid = false;
      damage.AddWholeFrame();
    }
    const bool in_part = FitsInPart(damage);
    // Where the back buffer still holds the frame on screen, only the changed rectangles are
    // drawn again: outside them the new frame's pixels are those already there.
    if (in_part && back_buffer_shown_ && QueuedRedrawsInPart())
      DrawQueuedIn(damage.Rects());
    else
      Flush();
    frame_touched_ = false;
    back_buffer_shown_ = in_part && PutInPart(damage);
    if (!back_buffer_shown_) SDL_GL_SwapWindow(window_);
    const bool was_pacing = pacer_.pacing();
    pacer_.Presented();
    if (pacer_.pacing() && !was_pacing)
      PlatformLog("graphics: presenting does not wait for the display; presents are paced");
    return true;
  }

  // Whether a frame of that damage goes on the window as its rectangles alone.
  bool FitsInPart(const FrameDamage& damage) const {
    if (region_presenter_ == nullptr || damage.whole()) return false;
    const PlatformSettings& settings = GetPlatformSettings();
    const int64_t frame = int64_t{width()} * height();
    if (damage.Area() * 1000 > frame * settings.region_present_max_permille) return false;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // A drawable smaller than the frame (a resize on its way) shows only part of it.
    return dw >= width() && dh >= height();
  }

  // A frame that changed in places (FitsInPart) puts those rectangles alone on the window; false
  // where the swap must put it whole instead.
  bool PutInPart(const FrameDamage& damage) {
    const PlatformSettings& settings = GetPlatformSettings();
    const std::vector<Rect> rects = damage.Rects();
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (region_presenter_->Put(rects, height(), dh, settings.region_present_chunk_bytes))
      return true;
    // What was put is the frame's too: the swap puts the rest.
    PlatformLog("graphics: a frame's rectangles could not be read back; frames go whole");
    region_presenter_.reset();
    return false;
  }

  void TargetSize(int& width, int& height) const override {
    if (current_target_ != 0) {
      const GlTarget& t = targets_.at(current_target_);
      width = t.width;
      height = t.height;
    } else {
      width = this->width();
      height = this->height();
    }
  }

 private:
  int ViewportBottom() const {
    // The back buffer sits at the top-left of the window's drawable.
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return dh > height() ? dh - height() : 0;
  }

  void BindFramebuffer(RenderTargetHandle handle) {
    glBindFramebuffer(GL_FRAMEBUFFER, handle == 0 ? 0 : targets_.at(handle).fbo);
  }

  // Also where the draws' vertices are mapped to, for the queue.
  void ApplyViewport() {
    int w = 0, h = 0;
    TargetSize(w, h);
    glViewport(0, current_target_ == 0 ? ViewportBottom() : 0, w, h);
    batch_target_ = {static_cast<float>(w), static_cast<float>(h),
                     current_target_ == 0 ? 1.0f : -1.0f};
    ++target_version_;
    half_pixel_x_ = 0.5f / batch_target_.width;
    half_pixel_y_ = 0.5f / batch_target_.height;
  }

  // The bound texture is a live one or 0: binding checks it and deleting unbinds it. The key is
  // made again only after a state it is made of changed.
  const BatchKey& CurrentKey() {
    if (key_made_for_ != key_version()) {
      key_ = BatchKey::From(state(), bound_texture());
      key_made_for_ = key_version();
    }
    return key_;
  }

  // All of clip space: the rectangle of a draw with a corner behind the eye.
  static constexpr ClipRect kEverywhere{-1e30f, -1e30f, 1e30f, 1e30f};

  // A draw's rectangle from its corners' bounds, grown by half a pixel each way; all of clip
  // space for null (a corner behind the eye).
  ClipRect Grown(const ClipRect* span) const {
    if (span == nullptr) return kEverywhere;
    const float gx = half_pixel_x_, gy = half_pixel_y_;
    return {span->x0 - gx, span->y0 - gy, span->x1 + gx, span->y1 + gy};
  }

  // The fan's corners' bounds in `span`; false where a corner lies behind the eye.
  bool FanSpan(ClipRect& span) const {
    bool first = true;
    for (const BatchVertex& v : fan_.vertices()) {
      if (!(v.w > 0.0f)) return false;
      const float x = v.x / v.w, y = v.y / v.w;
      if (first) {
        span = {x, y, x, y};
        first = false;
      } else {
        span = {std::min(span.x0, x), std::min(span.y0, y), std::max(span.x1, x),
                std::max(span.y1, y)};
      }
    }
    return true;
  }

  // The batch a draw of `count` vertices with `key` and corners' bounds `span` (null: a corner
  // behind the eye) joins: the newest while
  // the states stay; else the earliest recent batch of its states that no later batch's draws
  // overlap, so that draws of one texture apart from each other share a call; else a batch of
  // its own. `drawn` is the texture drawn (in its page or not), which the batch then reads.
  // Inline: nearly every quad joins the newest batch, which is decided here without a call;
  // OtherBatchFor does the rest.
  [[gnu::always_inline]] PendingBatch& BatchFor(const BatchKey& key, size_t count,
                                                const ClipRect* span, GlTexture* drawn) {
    if (round_vertices_.count + count <= QuadBatch::kMaxVertices && TakesNewest(key, count))
      return JoinBatch(last_target_, Grown(span), span, drawn);
    return OtherBatchFor(key, count, span, drawn);
  }

  // The newest batch takes the fan where it has its states: the states were not touched since
  // its last fan, or they came back to its own (a texture of the same page, a state set again).
  bool TakesNewest(const BatchKey& key, size_t count) const {
    return last_target_ + 1 == pending_count_ &&
           (queued_for_ == key_version() || pending_[last_target_].batch.key() == key) &&
           pending_[last_target_].batch.HasRoomFor(static_cast<int>(count));
  }

  // BatchFor where the newest batch may not take the fan as the round stands.
  PendingBatch& OtherBatchFor(const BatchKey& key, size_t count, const ClipRect* span,
                              GlTexture* drawn) {
    if (round_vertices_.count + count > QuadBatch::kMaxVertices) DrawQueued();
    const ClipRect rect = Grown(span);
    size_t target = pending_count_;
    if (TakesNewest(key, count)) {
      target = last_target_;
    } else {
      const size_t lowest =
          pending_count_ > kLookBackBatches ? pending_count_ - kLookBackBatches : 0;
      for (size_t j = pending_count_; j-- > lowest;) {
        const PendingBatch& p = pending_[j];
        if (p.batch.key() == key && p.batch.HasRoomFor(static_cast<int>(count))) target = j;
        if (p.Meets(rect)) break;
      }
    }
    if (target == pending_count_) {
      if (pending_count_ == kMaxPendingBatches) {
        DrawQueued();
        target = 0;
      }
      if (pending_.size() <= pending_count_)
        pending_.emplace_back().batch.ShareVertices(&round_vertices_);
      ++pending_count_;
      if (GlTexture* texture = textures_.Find(key.texture)) texture->queued_round = upload_round_;
    }
    return JoinBatch(target, rect, span, drawn);
  }

  // The fan joins pending_[target] with its grown rectangle `rect` and corners' bounds `span`.
  [[gnu::always_inline]] PendingBatch& JoinBatch(size_t target, const ClipRect& rect,
                                                 const ClipRect* span, GlTexture* drawn) {
    // A texture in a page is read from its place there.
    if (drawn != nullptr && drawn->page != 0) drawn->queued_round = upload_round_;
    PendingBatch& p = pending_[target];
    p.Add(rect);
    p.AddSpan(span);
    last_target_ = target;
    queued_for_ = key_version();
    return p;
  }

  // Queues the fan in `fan_` (see BatchFor).
  void PlaceFan(const BatchKey& drawn_key) {
    if (fan_.empty()) return;
    const BatchKey* key = &drawn_key;
    GlTexture* texture = drawn_key.texture != 0 ? textures_.Find(drawn_key.texture) : nullptr;
    bool one_to_one = false;
    if (texture != nullptr) {
      if (texture->page != 0 || Filters(drawn_key.sampler))
        one_to_one = fan_.MapsTexelsOneToOne(texture->width, texture->height, batch_target_);
      if (texture->page != 0) {
        if (one_to_one && FanIntoPage(*texture, drawn_key)) {
          key = &page_key_;
        } else {
          MoveOutOfPage(*texture);
        }
      }
    }
    ClipRect span{};
    const bool in_front = FanSpan(span);
    PendingBatch& p = BatchFor(*key, fan_.vertices().size(), in_front ? &span : nullptr, texture);
    p.opaque = p.opaque && FanOpaque(texture);
    p.batch.AppendFan(fan_, one_to_one);
  }

  // Whether the fan gives alpha 1 wherever it draws: its texture's texels all opaque (any of
  // them, so whatever the filter and addressing read) and its factor's alpha 1.
  bool FanOpaque(const GlTexture* texture) const {
    if (texture == nullptr || !texture->opaque) return false;
    for (const BatchVertex& v : fan_.vertices())
      if (v.a != 1.0f) return false;
    return true;
  }

  // The states a fan of the paged texture is drawn with from its page, in `page_key_`, and the
  // page; null when the page is gone.
  const GlTexture* PageKeyFor(const GlTexture& texture, const BatchKey& key, BatchKey& page_key) {
    const GlTexture* page = textures_.Find(texture.page);
    if (page == nullptr) return nullptr;
    page_key = key;
    page_key.texture = texture.page;
    // Texel centres read alike under every filter and address mode: one sampler for all.
    page_key.sampler = {TextureFilter::kPoint, TextureFilter::kPoint, TextureAddress::kClamp,
                        TextureAddress::kClamp};
    return page;
  }

  // Moves the fan's texture coordinates into the texture's page where the fan, which reads its
  // texels one to one, stays inside the texture (no address mode or filter reaching a
  // neighbour), with `page_key_` the states it is drawn with there. False for any other fan: the
  // texture must then be drawn from a texture of its own.
  bool FanIntoPage(const GlTexture& texture, const BatchKey& key) {
    for (const BatchVertex& v : fan_.vertices())
      if (!(v.u >= 0.0f && v.u <= 1.0f && v.v >= 0.0f && v.v <= 1.0f)) return false;
    const GlTexture* page = PageKeyFor(texture, key, page_key_);
    if (page == nullptr) return false;
    const auto width = static_cast<float>(page->width);
    const auto height = static_cast<float>(page->height);
    fan_.Retexture(page_key_, static_cast<float>(texture.width) / width,
                   static_cast<float>(texture.place.x) / width,
                   static_cast<float>(texture.height) / height,
                   static_cast<float>(texture.place.y) / height);
    return true;
  }

  // A texture of `width` x `height` in a page; 0 when no page can take it.
  TextureHandle CreatePagedTexture(int width, int height) {
    TexturePageAllocator::Place place;
    bool new_page = false;
    if (!pages_.Allocate(width, height, place, new_page)) return 0;
    const int rows = place.y + height + TexturePageAllocator::kBorder;
    if ((new_page && !OpenPage(place.page, rows)) || !GrowPage(place.page, rows)) {
      ReleasePlace(place, width);
      return 0;
    }
    GlTexture texture;
    texture.width = width;
    texture.height = height;
    texture.page = page_handles_[place.page];
    texture.place = place;
    const TextureHandle handle = textures_.Add(texture);
    if (handle == 0) {
      ReleasePlace(place, width);
      return 0;
    }
    // Blank like a texture of its own, its border too. No queued draw reads a free place.
    const int padded_width = width + 2 * TexturePageAllocator::kBorder;
    const int padded_height = height + 2 * TexturePageAllocator::kBorder;
    const std::vector<uint8_t> zero(static_cast<size_t>(padded_width) * padded_height * 4, 0);
    WritePage(texture.page, place.x - TexturePageAllocator::kBorder,
              place.y - TexturePageAllocator::kBorder, padded_width, padded_height, zero.data());
    return handle;
  }

  // A page's texture is as tall as its shelves need (a power of two, at least kPageRows), so
  // that a page holding a few textures takes little memory.
  static constexpr int kPageRows = 64;
  int PageRowsFor(int rows) const {
    int height = kPageRows;
    while (height < rows) height *= 2;
    return std::min(height, pages_.page_side());
  }

  // A blank texture of the page's width and `height` rows, bound; 0 when it cannot be made.
  GLuint MakePageTexture(int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    applied_.texture_valid = false;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pages_.page_side(), height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() == GL_NO_ERROR) return id;
    glDeleteTextures(1, &id);
    return 0;
  }

  // The page's texture, its texels undefined until places are written.
  bool OpenPage(uint32_t number, int rows) {
    GlTexture page;
    page.width = pages_.page_side();
    page.height = PageRowsFor(rows);
    page.is_page = true;
    page.id = MakePageTexture(page.height);
    if (page.id == 0) return false;
    const TextureHandle handle = textures_.Add(page);
    if (handle == 0) {
      glDeleteTextures(1, &page.id);
      return false;
    }
    if (page_handles_.size() <= number) page_handles_.resize(number + 1, 0);
    page_handles_[number] = handle;
    return true;
  }

  // Makes the page's texture at least `rows` tall, its texels kept. The draws queued with it
  // go first: their texture coordinates are for its old height.
  bool GrowPage(uint32_t number, int rows) {
    if (number >= page_handles_.size()) return false;
    GlTexture* page = textures_.Find(page_handles_[number]);
    if (page == nullptr) return false;
    if (page->height >= rows) return true;
    if (Queues(*page)) Flush();
    const int height = PageRowsFor(rows);
    const GLuint id = MakePageTexture(height);
    if (id == 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, copy_fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page->id, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page->width, page->height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    BindFramebuffer(current_target_);
    glDeleteTextures(1, &page->id);
    page->id = id;
    page->height = height;
    page->applied_valid = false;
    textures_.Moved();
    return glGetError() == GL_NO_ERROR;
  }

  // Gives a place back; its page goes with its last texture.
  void ReleasePlace(const TexturePageAllocator::Place& place, int width) {
    if (!pages_.Free(place, width) || place.page >= page_handles_.size()) return;
    const TextureHandle handle = page_handles_[place.page];
    page_handles_[place.page] = 0;
    const GlTexture* page = textures_.Find(handle);
    if (page == nullptr) return;
    if (Queues(*page)) Flush();
    glDeleteTextures(1, &page->id);
    applied_.texture_valid = false;
    textures_.Remove(handle);
  }

  bool WritePage(TextureHandle handle, int x, int y, int width, int height, const uint8_t* rgba) {
    const GlTexture* page = textures_.Find(handle);
    if (page == nullptr) return false;
    glBindTexture(GL_TEXTURE_2D, page->id);
    applied_.texture_valid = false;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return glGetError() == GL_NO_ERROR;
  }

  // Writes a block of a paged texture; where the block reaches the texture's edge, the edge
  // texels are repeated into the border beside it, as clamping would read them.
  bool WritePaged(const GlTexture& texture, int x, int y, int width, int height,
                  const uint8_t* rgba, int pitch) {
    constexpr int b = TexturePageAllocator::kBorder;
    const int x0 = x == 0 ? -b : x, y0 = y == 0 ? -b : y;
    const int x1 = x + width == texture.width ? x + width + b : x + width;
    const int y1 = y + height == texture.height ? y + height + b : y + height;
    const int out_width = x1 - x0, out_height = y1 - y0;
    std::vector<uint8_t> block(static_cast<size_t>(out_width) * out_height * 4);
    for (int row = 0; row < out_height; ++row) {
      const int from_row = std::clamp(y0 + row, y, y + height - 1) - y;
      const uint8_t* in = rgba + static_cast<size_t>(from_row) * pitch;
      uint8_t* out = block.data() + static_cast<size_t>(row) * out_width * 4;
      const int left = x - x0;
      for (int col = 0; col < left; ++col) std::memcpy(out + col * 4, in, 4);
      std::memcpy(out + left * 4, in, static_cast<size_t>(width) * 4);
      for (int col = left + width; col < out_width; ++col)
        std::memcpy(out + col * 4, in + (width - 1) * 4, 4);
    }
    return WritePage(texture.page, texture.place.x + x0, texture.place.y + y0, out_width,
                     out_height, block.data());
  }

  // Whether a page's texels can be copied into a texture of their own (the page as a
  // framebuffer's colour): without it no texture goes into a page.
  bool CanCopyOutOfPages() {
    GLuint probe = 0;
    glGenTextures(1, &probe);
    glBindTexture(GL_TEXTURE_2D, probe);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &copy_fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, copy_fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, probe, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    BindFramebuffer(current_target_);
    glDeleteTextures(1, &probe);
    applied_.texture_valid = false;
    return glGetError() == GL_NO_ERROR && complete;
  }

  // Gives a paged texture a texture of its own, its texels copied from the page, for draws that
  // read it otherwise than one to one. It keeps its handle.
  void MoveOutOfPage(GlTexture& texture) {
    // A queued draw reads the place, which a later texture may take.
    if (Queues(texture)) Flush();
    GLuint id = 0;
    if (const GlTexture* page = textures_.Find(texture.page)) {
      glBindFramebuffer(GL_FRAMEBUFFER, copy_fbo_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page->id, 0);
      glGenTextures(1, &id);
      glBindTexture(GL_TEXTURE_2D, id);
      glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.place.x, texture.place.y, texture.width,
                       texture.height, 0);
      if (glGetError() != GL_NO_ERROR)
        PlatformLog("graphics: a texture's texels could not be copied out of its page");
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
      BindFramebuffer(current_target_);
      applied_.texture_valid = false;
    }
    const TexturePageAllocator::Place place = texture.place;
    const int width = texture.width;
    texture.id = id;
    texture.page = 0;
    texture.applied_valid = false;
    textures_.Moved();
    // The last fan's batch was chosen for the texture in its page.
    queued_for_ = kNoKeyVersion;
    ReleasePlace(place, width);
  }

  const BatchTarget& CurrentBatchTarget() const { return batch_target_; }

  const QuadRun* FindRun(QuadRunId id) const {
    for (const QuadRun& run : runs_)
      if (run.id == id) return &run;
    return nullptr;
  }
  QuadRun* FindRun(QuadRunId id) {
    for (QuadRun& run : runs_)
      if (run.id == id) return &run;
    return nullptr;
  }

  // Ends the round's vertices: a run's copy stands where the round wrote no vertex over it,
  // the round's vertices running from 0 to their count.
  void EndVertexRound() {
    for (QuadRun& run : runs_)
      if (run.standing && run.standing_round != upload_round_ &&
          round_vertices_.count > run.standing_first)
        run.standing = false;
    round_vertices_.count = 0;
  }

  // Whether a quad drawn now with `factor` and `xyz` has the run's factor, fan, constants from c2
  // on and target.
  bool SameInputs(const QuadRun& run, uint32_t factor, const float* xyz) const {
    const BatchTarget& t = run.target;
    return factor == run.factor && std::memcmp(xyz, run.xyz, sizeof run.xyz) == 0 &&
           std::memcmp(constants() + 8, run.constants, sizeof run.constants) == 0 &&
           t.width == batch_target_.width && t.height == batch_target_.height &&
           t.flip == batch_target_.flip;
  }

  // Whether the run's texture lies where it did (its page, its place and the page's size).
  bool SamePlacement(const QuadRun& run) const {
    if (run.drawn.texture == 0) return true;
    const GlTexture* texture = textures_.Find(run.drawn.texture);
    if (texture == nullptr || texture->page != run.page) return false;
    if (texture->page == 0) return true;
    const GlTexture* page = textures_.Find(texture->page);
    return page != nullptr && texture->place == run.place && page->width == run.page_width &&
           page->height == run.page_height;
  }

  // Adds a quad DoDrawQuadFan queued to the run being recorded, which it breaks when it differs
  // from the run's first quad in anything but its own constants.
  void RecordQuad(const BatchKey& drawn, const BatchKey& key, const QuadCorners& q, uint32_t factor,
                  bool one_to_one, const ClipRect* span, const float* xyz) {
    QuadRun& run = *recording_;
    if (run.broken) return;
    const float* c = constants();
    if (run.flags.empty()) {
      run.drawn = drawn;
      run.key = key;
      run.factor = factor;
      std::copy(xyz, xyz + 12, run.xyz);
      std::copy(c + 8, c + 48, run.constants);
      run.target = batch_target_;
      run.page = 0;
      if (const GlTexture* texture = textures_.Find(drawn.texture)) {
        run.page = texture->page;
        run.place = texture->place;
        if (const GlTexture* page = textures_.Find(texture->page)) {
          run.page_width = page->width;
          run.page_height = page->height;
        }
      }
    } else if (!(drawn == run.drawn) || !(key == run.key) || !SameInputs(run, factor, xyz) ||
               run.flags.size() >= QuadRun::kMaxQuads) {
      BreakRun();
      return;
    }
    std::copy(c, c + 8, run.last_c0_c1);
    run.vertices.resize(run.vertices.size() + 4);
    QuadBatch::WriteQuad(run.vertices.data() + run.vertices.size() - 4, q, factor);
    run.spans.push_back(span != nullptr ? *span : ClipRect{});
    run.flags.push_back(static_cast<uint8_t>((span != nullptr ? QuadRun::kInFront : 0) |
                                             (one_to_one ? QuadRun::kOneToOne : 0) |
                                             (QuadCorners::Inside(q.u) ? QuadRun::kUInside : 0) |
                                             (QuadCorners::Inside(q.v) ? QuadRun::kVInside : 0)));
  }

  // Anything but a run's quads drawn while it is recorded leaves it unkept.
  void BreakRun() {
    if (recording_ != nullptr) recording_->broken = true;
  }

  // Whether a draw waiting to go out reads the texture.
  bool Queues(const GlTexture& texture) const {
    return pending_count_ > 0 && texture.queued_round == upload_round_;
  }

  // The states an opaque batch goes out with: without blending (the driver then skips reading
  // the target), unless the batch is small and the draw before it blends: a switch of the blend
  // state costs the driver more than a small batch's reads, and blending by the source's alpha
  // gives each of its pixels as it is.
  BatchKey DrawnOpaqueKey(const PendingBatch& pending, const BatchKey& key) const {
    const BatchKey opaque = OpaqueKey(key);
    if (opaque == key || queued_.empty() || !queued_.back().key.blend_enabled ||
        pending.Pixels(batch_target_) > kSmallBatchPixels)
      return opaque;
    return key;
  }

  // Draws everything queued: the round's vertices and indices sent in one upload and each batch
  // drawn from them.
  void Flush() { DrawQueued(); }

  // Moves a pending batch's indices into the round's list (its vertices are in the round's
  // already), its sampler and program inputs chosen from its vertices. The round holds no more
  // vertices than 16-bit indices reach.
  void CloseBatch(const PendingBatch& pending) {
    const QuadBatch& batch = pending.batch;
    const bool opaque = pending.opaque;
    if (batch.empty()) return;
    const std::span<const uint16_t> indices = batch.indices();
    int tw = 0, th = 0;
    const BatchKey& key = batch.key();
    TextureSize(key.texture, tw, th);
    QueuedDraw draw;
    draw.key = opaque ? DrawnOpaqueKey(pending, key) : key;
    draw.white = batch.white();
    draw.sampler = SamplerFor(batch);
    if (pending.Crosses() && batch.queued_one_to_one() &&
        draw.sampler.mag == TextureFilter::kPoint && draw.sampler.min == TextureFilter::kPoint)
      CutQuadsToTarget(batch);
    if ((key.alpha_test && !AlphaTestMatters(key)) || draw.white)
      draw.large = pending.Pixels(batch_target_) > kSmallBatchPixels;
    if (draw.white) draw.many = indices.size() >= 3 * kManyTriangles;
    draw.first_index = static_cast<uint32_t>(queued_index_count_);
    draw.index_count = static_cast<uint32_t>(indices.size());
    if (queued_indices_.size() < queued_index_count_ + indices.size())
      queued_indices_.resize(
          std::max(queued_index_count_ + indices.size(), queued_indices_.size() * 2));
    std::copy(indices.begin(), indices.end(), queued_indices_.begin() + queued_index_count_);
    queued_index_count_ += indices.size();
    queued_.push_back(draw);
    if (BatchObserver* observer = batch_observer()) observer->OnBatch(batch, tw, th);
  }

  // GL clips a triangle that reaches past the target's edges, and the driver then sends every
  // triangle of its call down a slower path (a sprite or tile at the screen's edge takes the
  // whole map with it). A batch drawn texel for pixel has its rectangles cut to the target here
  // instead, their texture coordinates cut with them: each pixel centre then still lies half a
  // texel from its texel's edges, so the point filter reads the texels it read before. Only
  // rectangles of one depth and w, whose u follows x and v follows y, are cut (quads and
  // four-corner fans, as their triangles list them); a rectangle wholly outside is made empty.
  void CutQuadsToTarget(const QuadBatch& batch) {
    if (batch.vertices().data() != round_vertices_.vertices.data()) return;
    BatchVertex* all = round_vertices_.vertices.data();
    const std::span<const uint16_t> indices = batch.indices();
    for (size_t i = 0; i + 6 <= indices.size(); i += 6) {
      const uint16_t b = indices[i];
      if (indices[i + 1] != b + 1 || indices[i + 2] != b + 2 || indices[i + 3] != b ||
          indices[i + 4] != b + 2 || indices[i + 5] != b + 3)
        return;
      CutRectangle(all + b);
    }
  }

  // The fan's four corners (top left, top right, bottom right, bottom left, or mirrored) cut to
  // clip space's [-w, w] on x and y; left as they are where they are no such rectangle.
  static void CutRectangle(BatchVertex* c) {
    const float w = c[0].w, z = c[0].z;
    if (!(w > 0.0f) || !(std::fabs(z) <= w)) return;
    for (int i = 1; i < 4; ++i)
      if (c[i].w != w || c[i].z != z) return;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[1].x != c[2].x || c[3].x != c[0].x ||
        c[0].v != c[1].v || c[2].v != c[3].v || c[1].u != c[2].u || c[3].u != c[0].u)
      return;
    float x0 = c[0].x, x1 = c[1].x, u0 = c[0].u, u1 = c[1].u;
    float y0 = c[0].y, y1 = c[2].y, v0 = c[0].v, v1 = c[2].v;
    if (!CutSpan(w, x0, x1, u0, u1) || !CutSpan(w, y0, y1, v0, v1)) return;
    c[0].x = c[3].x = x0;
    c[1].x = c[2].x = x1;
    c[0].u = c[3].u = u0;
    c[1].u = c[2].u = u1;
    c[0].y = c[1].y = y0;
    c[2].y = c[3].y = y1;
    c[0].v = c[1].v = v0;
    c[2].v = c[3].v = v1;
  }

  // One axis of CutRectangle: the span [a0, a1] (either way round) cut to [-w, w], with the
  // coordinate t following it; false where an end is not finite.
  static bool CutSpan(float w, float& a0, float& a1, float& t0, float& t1) {
    if (!std::isfinite(a0) || !std::isfinite(a1) || !std::isfinite(t0) || !std::isfinite(t1))
      return false;
    const float c0 = std::clamp(a0, -w, w), c1 = std::clamp(a1, -w, w);
    if (c0 == a0 && c1 == a1) return true;
    if (c0 == c1) {
      // Wholly outside: nothing of it is drawn, and an empty rectangle needs no clipping.
      a0 = a1 = c0;
      return true;
    }
    const float t0_cut = t0 + (t1 - t0) * ((c0 - a0) / (a1 - a0));
    const float t1_cut = t1 + (t0 - t1) * ((c1 - a1) / (a0 - a1));
    a0 = c0;
    a1 = c1;
    t0 = t0_cut;
    t1 = t1_cut;
    return true;
  }

  // Sends the round's vertices and indices into the next pair of buffer objects and draws each
  // queued batch from them, setting only the states that differ from the last draw.
  void DrawQueued() {
    CloseBatches();
    if (colour_clear_.pending) {
      ClearColour(colour_clear_.argb);
      colour_clear_.pending = false;
      frame_touched_ = true;
    }
    if (queued_.empty()) return;
    frame_touched_ = true;
    UploadQueued();
    for (const QueuedDraw& draw : queued_) DrawOne(draw);
    EndQueued();
  }

  // Whether the queued frame, drawn again only inside some rectangles over the frame on screen,
  // gives the pixels it gives drawn whole: it begins with a colour clear, and a frame that tests
  // depth clears depth first, so that no pixel depends on what an earlier frame left.
  bool QueuedRedrawsInPart() const {
    if (current_target_ != 0 || !colour_clear_.pending) return false;
    if (back_buffer_depth_clear_.pending) return true;
    for (const QueuedDraw& draw : queued_)
      if (draw.key.depth_test) return false;
    return true;
  }

  // DrawQueued inside `rects` alone (back buffer pixels, top row 0): the clears and every batch
  // that reaches a rectangle, drawn once a rectangle under the scissor.
  void DrawQueuedIn(const std::vector<Rect>& rects) {
    CloseBatches();
    const PendingDepthClear depth_clear = back_buffer_depth_clear_;
    const uint32_t clear_argb = colour_clear_.argb;
    colour_clear_.pending = false;
    frame_touched_ = true;
    if (!queued_.empty()) UploadQueued();
    // Each batch's pixels, worked out once; a batch whose bounds cannot be told reaches all.
    const std::span<const BatchVertex> vertices(round_vertices_.vertices.data(),
                                                round_vertices_.count);
    const std::span<const uint16_t> indices(queued_indices_.data(), queued_index_count_);
    draw_bounds_.resize(queued_.size());
    for (size_t i = 0; i < queued_.size(); ++i) {
      const QueuedDraw& draw = queued_[i];
      if (!FrameDamage::DrawBounds(vertices, indices.subspan(draw.first_index, draw.index_count),
                                   width(), height(), draw_bounds_[i]))
        draw_bounds_[i] = Rect{0, 0, width(), height()};
    }
    glEnable(GL_SCISSOR_TEST);
    const int bottom = ViewportBottom();
    for (const Rect& rect : rects) {
      glScissor(rect.left, bottom + height() - rect.bottom, rect.Width(), rect.Height());
      ClearColour(clear_argb);
      back_buffer_depth_clear_ = depth_clear;
      for (size_t i = 0; i < queued_.size(); ++i) {
        Rect meets;
        if (!IntersectRect(meets, draw_bounds_[i], rect)) continue;
        DrawOne(queued_[i]);
      }
    }
    glDisable(GL_SCISSOR_TEST);
    // The depth clear is left as drawing the frame whole leaves it.
    back_buffer_depth_clear_ = depth_clear;
    for (const QueuedDraw& draw : queued_)
      if (draw.key.depth_test) back_buffer_depth_clear_.pending = false;
    if (!queued_.empty()) EndQueued();
  }

  void ClearColour(uint32_t argb) {
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
                 (argb & 0xFF) / 255.0f, ((argb >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // Sends the round's vertices and indices into the next pair of buffer objects and points the
  // vertex inputs at them.
  void UploadQueued() {
    StreamBuffers& b = stream_[next_stream_];
    next_stream_ = (next_stream_ + 1) % kStreamBufferPairs;
    if (b.vertices == 0) glGenBuffers(1, &b.vertices);
    if (b.indices == 0) glGenBuffers(1, &b.indices);
    const size_t vertex_bytes = round_vertices_.count * sizeof(BatchVertex);
    const size_t index_bytes = queued_index_count_ * sizeof(uint16_t);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    // A larger round gives the pair new storage; a smaller one writes into what it has.
    if (vertex_bytes > b.vertex_bytes) {
      b.vertex_bytes = std::max(vertex_bytes, b.vertex_bytes * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertex_bytes), nullptr,
                   GL_STREAM_DRAW);
    }
    if (index_bytes > b.index_bytes) {
      b.index_bytes = std::max(index_bytes, b.index_bytes * 2);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.index_bytes), nullptr,
                   GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertex_bytes),
                    round_vertices_.vertices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(index_bytes),
                    queued_indices_.data());
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          BufferAt(offsetof(BatchVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          BufferAt(offsetof(BatchVertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          BufferAt(offsetof(BatchVertex, r)));
  }

  static const void* BufferAt(size_t offset) { return reinterpret_cast<const void*>(offset); }

  // One queued batch from the uploaded round.
  void DrawOne(const QueuedDraw& draw) {
    if (draw.key.depth_test) ClearDepthIfPending();
    if (!ApplyKey(draw)) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.index_count), GL_UNSIGNED_SHORT,
                   BufferAt(draw.first_index * sizeof(uint16_t)));
    CountDrawCall();
  }

  // Forgets the drawn round.
  void EndQueued() {
    queued_.clear();
    EndVertexRound();
    queued_index_count_ = 0;
    ++upload_round_;
  }

  // Moves the round's pending batches into its arrays.
  void CloseBatches() {
    for (size_t i = 0; i < pending_count_; ++i) {
      CloseBatch(pending_[i]);
      pending_[i].Clear();
    }
    pending_count_ = 0;
  }

  // Whether the closed batches and the clears before them are those of the frame on screen.
  bool MatchesShown() const {
    if (!(colour_clear_ == shown_.colour_clear) ||
        !(back_buffer_depth_clear_ == shown_.depth_clear) ||
        queued_.size() != shown_.draws.size() || round_vertices_.count != shown_.vertices.size() ||
        queued_index_count_ != shown_.indices.size())
      return false;
    return std::equal(queued_.begin(), queued_.end(), shown_.draws.begin()) &&
           SameBytes(round_vertices_.vertices.data(), shown_.vertices.data(),
                     round_vertices_.count * sizeof(BatchVertex)) &&
           SameBytes(queued_indices_.data(), shown_.indices.data(),
                     queued_index_count_ * sizeof(uint16_t));
  }

  // Where the queued frame can differ from the one on screen (see FrameDamage).
  FrameDamage ShownDamage(uint32_t exposures) const {
    FrameDamage damage(width(), height());
    // Without a clear first, a frame draws over what the one before left, so the pixels its
    // draws leave as they were may differ all the same.
    if (!colour_clear_.pending || !shown_.valid || shown_.exposures != exposures ||
        !(colour_clear_ == shown_.colour_clear) ||
        !(back_buffer_depth_clear_ == shown_.depth_clear) ||
        queued_.size() != shown_.draws.size()) {
      damage.AddWholeFrame();
      return damage;
    }
    const std::span<const BatchVertex> old_vertices(shown_.vertices);
    const std::span<const uint16_t> old_indices(shown_.indices);
    const std::span<const BatchVertex> new_vertices(round_vertices_.vertices.data(),
                                                    round_vertices_.count);
    const std::span<const uint16_t> new_indices(queued_indices_.data(), queued_index_count_);
    for (size_t i = 0; i < queued_.size() && !damage.whole(); ++i) {
      const QueuedDraw& was = shown_.draws[i];
      const QueuedDraw& now = queued_[i];
      FrameDamage::DrawPair pair;
      pair.old_first = was.first_index;
      pair.old_count = was.index_count;
      pair.new_first = now.first_index;
      pair.new_count = now.index_count;
      pair.same_states = was.key == now.key && was.white == now.white &&
                         was.sampler == now.sampler && was.large == now.large &&
                         was.many == now.many;
      damage.AddDraw(pair, old_vertices, old_indices, new_vertices, new_indices);
    }
    return damage;
  }

  void KeepShown(uint32_t exposures) {
    shown_.valid = true;
    shown_.exposures = exposures;
    shown_.colour_clear = colour_clear_;
    shown_.depth_clear = back_buffer_depth_clear_;
    shown_.draws = queued_;
    shown_.vertices.assign(
        round_vertices_.vertices.begin(),
        round_vertices_.vertices.begin() + static_cast<ptrdiff_t>(round_vertices_.count));
    shown_.indices.assign(queued_indices_.begin(),
                          queued_indices_.begin() + static_cast<ptrdiff_t>(queued_index_count_));
  }

  // Queues the frame on screen again, for a read-back of the back buffer after a present that
  // left it undrawn (a screenshot). Where other draws were queued since, their order with it is
  // unknown and the buffer stays as it is.
  void RedrawShown() {
    back_buffer_stale_ = false;
    if (pending_count_ > 0 || !queued_.empty() || colour_clear_.pending || !shown_.valid) return;
    queued_ = shown_.draws;
    // The shown frame's vertices are written over whatever stood.
    for (QuadRun& run : runs_) run.standing = false;
    round_vertices_.count = 0;
    std::copy(shown_.vertices.begin(), shown_.vertices.end(),
              round_vertices_.Take(shown_.vertices.size()));
    if (queued_indices_.size() < shown_.indices.size())
      queued_indices_.resize(shown_.indices.size());
    std::copy(shown_.indices.begin(), shown_.indices.end(), queued_indices_.begin());
    queued_index_count_ = shown_.indices.size();
    colour_clear_ = shown_.colour_clear;
    back_buffer_depth_clear_ = shown_.depth_clear;
  }

  // Forgets the closed batches and the clears without drawing them.
  void DropQueued() {
    colour_clear_.pending = false;
    queued_.clear();
    EndVertexRound();
    queued_index_count_ = 0;
    ++upload_round_;
  }

  // The GL state last set, so that a draw sets only what changed.
  struct AppliedState {
    bool valid = false;
    BatchKey key;
    bool texture_valid = false;
    GLuint texture = 0;
    bool depth_write_valid = false;
  };

  // False when the batch's program cannot be built (the batch is then not drawn).
  bool ApplyKey(const QueuedDraw& draw) {
    const BatchKey& k = draw.key;
    const SamplerState& sampler = draw.sampler;
    const int variant = ProgramFor(k, draw.white, draw.large, draw.many);
    GlProgram* program = Program(variant, nullptr);
    if (program == nullptr) return false;
    UseProgram(variant);
    if ((variant & kVariantAlphaTest) != 0) {
      const float func = k.alpha_test ? static_cast<float>(k.alpha_func)
                                      : static_cast<float>(CompareFunc::kAlways);
      const float ref = static_cast<float>(k.alpha_ref);
      if (program->alpha_func != func) glUniform1f(program->u_alpha_func, func);
      if (program->alpha_ref != ref) glUniform1f(program->u_alpha_ref, ref);
      program->alpha_func = func;
      program->alpha_ref = ref;
    }
    const bool all = !applied_.valid;
    const BatchKey& a = applied_.key;
    if (all || k.blend_enabled != a.blend_enabled) {
      if (k.blend_enabled) {
        glEnable(GL_BLEND);
      } else {
        glDisable(GL_BLEND);
      }
    }
    if (all || k.src_blend != a.src_blend || k.dest_blend != a.dest_blend) {
      glBlendEquation(GL_FUNC_ADD);
      glBlendFunc(ToGl(k.src_blend), ToGl(k.dest_blend));
    }
    if (all || k.depth_test != a.depth_test) {
      if (k.depth_test) {
        glEnable(GL_DEPTH_TEST);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
    }
    if (all || k.depth_func != a.depth_func) glDepthFunc(ToGl(k.depth_func));
    if (all || !applied_.depth_write_valid || k.depth_write != a.depth_write)
      glDepthMask(k.depth_write ? GL_TRUE : GL_FALSE);
    GlTexture* texture = textures_.Find(k.texture);
    const bool has_texture = texture != nullptr;
    const GLuint id = has_texture ? texture->id : 0;
    if (!applied_.texture_valid || applied_.texture != id) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, id);
      applied_.texture = id;
      applied_.texture_valid = true;
    }
    if (has_texture) {
      GlTexture& t = *texture;
      if (!t.applied_valid || !(t.applied == sampler)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, ToGl(sampler.mag));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, ToGl(sampler.min));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGl(sampler.address_u));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGl(sampler.address_v));
        t.applied = sampler;
        t.applied_valid = true;
      }
    }
    applied_.key = k;
    applied_.valid = true;
    applied_.depth_write_valid = true;
    return true;
  }

  // The program cache is used where the driver hands out program binaries and a file is set.
  void OpenProgramCache() {
    const std::string& file = GetPlatformSettings().program_cache_file;
    if (file.empty()) return;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    if (glGetError() != GL_NO_ERROR || formats <= 0 ||
        SDL_GL_ExtensionSupported("GL_OES_get_program_binary") != SDL_TRUE)
      return;
    get_program_binary_ = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(
        SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
    program_binary_ =
        reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
    if (get_program_binary_ == nullptr || program_binary_ == nullptr) return;
    cache_ = ProgramBinaryCache(file, ProgramCacheKey());
    std::string why;
    if (!cache_.Load(&why)) PlatformLog("graphics: program cache not used: " + why);
  }

  // The variant's program linked from the cache; 0 when it has none or the driver refuses it.
  GLuint LinkCachedProgram(int variant) {
    if (program_binary_ == nullptr) return 0;
    const ProgramBinaryCache::Entry* entry = cache_.Find(static_cast<uint32_t>(variant));
    if (entry == nullptr) return 0;
    const GLuint id = glCreateProgram();
    program_binary_(id, entry->format, entry->blob.data(), static_cast<GLint>(entry->blob.size()));
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    // A refused binary leaves an error behind; it must not be taken for a later call's.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    if (ok == GL_TRUE) return id;
    glDeleteProgram(id);
    cache_.Forget(static_cast<uint32_t>(variant));
    return 0;
  }

  void StoreProgram(int variant, GLuint id) {
    if (get_program_binary_ == nullptr) return;
    GLint length = 0;
    glGetProgramiv(id, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    if (length <= 0 || static_cast<uint32_t>(length) > ProgramBinaryCache::kMaxBlobBytes) return;
    ProgramBinaryCache::Entry entry;
    entry.variant = static_cast<uint32_t>(variant);
    entry.blob.resize(static_cast<size_t>(length));
    GLsizei written = 0;
    get_program_binary_(id, length, &written, &entry.format, entry.blob.data());
    if (glGetError() != GL_NO_ERROR || written <= 0) return;
    entry.blob.resize(static_cast<size_t>(written));
    if (!cache_.Store(std::move(entry))) PlatformLog("graphics: program cache not written");
  }

  // The variant's linked program from source; 0 with the reason in `why` when it fails.
  GLuint BuildProgram(int variant, std::string& why) {
    if (vertex_shader_ == 0) vertex_shader_ = Compile(GL_VERTEX_SHADER, kVertexSource, &why);
    if (vertex_shader_ == 0) return 0;
    ++LockedPlatformState()->gl_programs_compiled;
    const std::string defines = VariantDefines(variant);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentSource, &why, defines.c_str());
    GLuint id = 0;
    if (fs != 0) {
      id = glCreateProgram();
      glAttachShader(id, vertex_shader_);
      glAttachShader(id, fs);
      glBindAttribLocation(id, 0, "a_pos");
      glBindAttribLocation(id, 1, "a_uv");
      glBindAttribLocation(id, 2, "a_factor");
      glLinkProgram(id);
      // Detached, the fragment shader goes now rather than with the program: the linked
      // program no longer needs it.
      glDetachShader(id, fs);
      glDeleteShader(fs);
      GLint ok = GL_FALSE;
      glGetProgramiv(id, GL_LINK_STATUS, &ok);
      if (ok != GL_TRUE) {
        glDeleteProgram(id);
        id = 0;
        why = "shader link failed";
      }
    }
    if (id != 0) StoreProgram(variant, id);
    // Programs are built rarely (once per variant, and not at all from the program cache): the
    // compiler's tables go between builds instead of staying for the whole run.
    glReleaseShaderCompiler();
    return id;
  }

  // The batch's variant, or the program in use where it adds only operations that change none
  // of the batch's pixels and the batch is small, since a switch of programs costs more than
  // they do on a few fragments: a white factor multiplies by one (a large white batch of many
  // triangles, the map's tiles or a screen of text, goes without it: its triangles and
  // fragments then interpolate one colour less), and the batch's own alpha test, where it cannot
  // matter, only tests them.
  int ProgramFor(const BatchKey& k, bool white, bool large, bool many) const {
    const int variant = VariantOf(k, white);
    const int current = current_variant_;
    if (current < 0 || current == variant || (current & variant) != variant) return variant;
    const int added = current & ~variant;
    if ((added & ~(kVariantFactor | kVariantAlphaTest)) != 0) return variant;
    if ((added & kVariantFactor) != 0 && (!white || (large && many))) return variant;
    if ((added & kVariantAlphaTest) != 0) {
      const GlProgram& p = programs_[current];
      if (!k.alpha_test || p.alpha_func != static_cast<float>(k.alpha_func) ||
          p.alpha_ref != static_cast<float>(k.alpha_ref) || large)
        return variant;
    }
    return current;
  }

  // The variant's program, built the first time it is asked for; null when it cannot be.
  GlProgram* Program(int variant, std::string* error) {
    GlProgram& p = programs_[variant];
    if (p.id != 0) return &p;
    if (p.failed) return nullptr;
    std::string why;
    GLuint id = LinkCachedProgram(variant);
    if (id == 0) id = BuildProgram(variant, why);
    if (id == 0) {
      p.failed = true;
      PlatformLog("graphics: fragment variant " + std::to_string(variant) + ": " + why);
      if (error) *error = why;
      return nullptr;
    }
    p.id = id;
    p.u_alpha_func = glGetUniformLocation(id, "u_alpha_func");
    p.u_alpha_ref = glGetUniformLocation(id, "u_alpha_ref");
    // The sampler reads unit 0 in every variant.
    const GLint u_tex = glGetUniformLocation(id, "u_tex");
    glUseProgram(id);
    if (u_tex >= 0) glUniform1i(u_tex, 0);
    if (current_variant_ >= 0) glUseProgram(programs_[current_variant_].id);
    return &p;
  }

  void UseProgram(int variant) {
    if (variant == current_variant_) return;
    glUseProgram(programs_[variant].id);
    current_variant_ = variant;
  }

  SDL_Window* window_;
  SDL_GLContext context_;
  // Compiled with the first program that is not in the cache.
  GLuint vertex_shader_ = 0;
  GlProgram programs_[kVariantCount];
  ProgramBinaryCache cache_;
  PFNGLGETPROGRAMBINARYOESPROC get_program_binary_ = nullptr;
  PFNGLPROGRAMBINARYOESPROC program_binary_ = nullptr;
  int current_variant_ = -1;
  // The upload round's vertices, written there by its batches as their fans come, pending or
  // closed.
  SharedVertices round_vertices_;
  // The round's batches still taking fans (the first `pending_count_` of the pool); the fan
  // being placed; the batch the last fan joined.
  std::vector<PendingBatch> pending_;
  size_t pending_count_ = 0;
  QuadBatch fan_;
  size_t last_target_ = 0;
  // The kept runs of quads and the one being recorded (null when none is).
  std::array<QuadRun, kKeptQuadRuns> runs_;
  QuadRun* recording_ = nullptr;
  // The closed batches of this upload round and their indices, in drawing order (the array only
  // grows; the count says what of it is used).
  std::vector<QueuedDraw> queued_;
  std::vector<uint16_t> queued_indices_;
  size_t queued_index_count_ = 0;
  uint64_t upload_round_ = 1;
  StreamBuffers stream_[kStreamBufferPairs];
  size_t next_stream_ = 0;
  // The key of the current states and the state version it was made for; the version the
  // last fan was added under.
  static constexpr uint64_t kNoKeyVersion = ~uint64_t{0};
  BatchKey key_;
  uint64_t key_made_for_ = 0;
  uint64_t queued_for_ = 0;
  // Whether the constants were flat (QuadCorners::FlatProgram) at constants version flat_for_.
  bool flat_ = false;
  uint64_t flat_for_ = 0;
  // Whether the constants took units to pixels (QuadCorners::PixelProgram) at constants version
  // pixel_for_ and target version pixel_target_for_; the target's version moves whenever the
  // viewport is set.
  bool pixel_ = false;
  // True while DoDrawPlainQuadFan places its quad under the pixel program.
  bool plain_quad_ = false;
  uint64_t pixel_for_ = 0;
  uint64_t pixel_target_for_ = 0;
  uint64_t target_version_ = 1;
  BatchTarget batch_target_;
  // Half a pixel of batch_target_ in clip space, each way (set with it).
  float half_pixel_x_ = 0.5f;
  float half_pixel_y_ = 0.5f;
  AppliedState applied_;
  TextureTable textures_;
  // The shared pages: their places, their handles by page number, the framebuffer that copies a
  // texture out of one, and the states of the last fan moved into one.
  TexturePageAllocator pages_;
  std::vector<TextureHandle> page_handles_;
  GLuint copy_fbo_ = 0;
  bool pages_usable_ = false;
  BatchKey page_key_;
  QuadTexture quad_texture_;
  std::unordered_map<RenderTargetHandle, GlTarget> targets_;
  uint32_t next_handle_ = 1;
  RenderTargetHandle current_target_ = 0;
  // The back buffer's own waiting depth clear; each target keeps its own.
  PendingDepthClear back_buffer_depth_clear_;
  // The current target's waiting colour clear.
  PendingColourClear colour_clear_;
  // Whether anything changed a target's or a texture's pixels since the last present but the
  // batches waiting for it, and the frame last presented.
  bool frame_touched_ = false;
  ShownFrame shown_;
  // Whether the back buffer lacks the frame on screen, its last present having drawn nothing.
  bool back_buffer_stale_ = false;
  // Whether the back buffer holds the frame on screen pixel for pixel: the last present put its
  // rectangles on the window and swapped nothing (a swap leaves the buffer undefined).
  bool back_buffer_shown_ = false;
  // The pixels of each queued batch, for a frame drawn again in part.
  std::vector<Rect> draw_bounds_;
  PresentPacer pacer_;
  // Where a frame that changed in places is put in part (see PutInPart); null: always whole.
  std::unique_ptr<RegionPresenter> region_presenter_;
};

// Whether the context draws through a software rasteriser, whose swap on EGL writes the whole
// window image to the display server's socket.
bool SoftwareRenderer() {
  const std::string_view name = GlText(GL_RENDERER);
  return name.starts_with("llvmpipe") || name.starts_with("softpipe") ||
         name.starts_with("Software Rasterizer");
}

}  // namespace

void RequestGlEs2Context() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void WindowContentLost() {
  g_window_exposures.fetch_add(1);
}

bool KeepTexturesApart(GraphicsDevice& device) {
  auto* gl = dynamic_cast<GlEs2Graphics*>(&device);
  if (gl == nullptr || !device.OnOwnerThread()) return false;
  gl->KeepTexturesApart();
  return true;
}

std::unique_ptr<GraphicsDevice> CreateGlEs2Graphics(void* native_window, int width, int height,
                                                    std::string* error) {
  auto* window = static_cast<SDL_Window*>(native_window);
  if (window == nullptr) {
    if (error) *error = "no window";
    return nullptr;
  }
  RequestGlEs2Context();
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    if (error) *error = std::string("GL context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  // Presentation waits for the display as the original's default interval did; where a driver
  // ignores it (offscreen, Xvfb), the device's pacer keeps to the refresh rate.
  SDL_GL_SetSwapInterval(1);
  auto device = std::make_unique<GlEs2Graphics>(window, context);
  if (!device->Init(width, height, error)) return nullptr;
  // On GLX a software driver's swap goes through shared memory, which costs the client nothing.
  if (SoftwareRenderer() && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE))
    device->SetRegionPresenter(RegionPresenter::ForWindow(window));
  PlatformLog(std::string("graphics: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return device;
}

}  // namespace vaelmoor
