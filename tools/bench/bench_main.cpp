// The client's benchmark: each case against a bare twin doing the same work without the
// client's structure, printed as the twin's time over the client's (1.0x: as fast as bare) with
// the spread of the repetitions. --quick runs every case once at small sizes and fails when a
// case cannot run.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <liblzf/lzf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_report.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "field/field_server.h"
#include "net/field_msg_header.h"
#include "platform/clock.h"
#include "platform/gl_graphics.h"
#include "platform/process_memory.h"
#include "platform/rect.h"
#include "platform/window_system.h"
#include "startup_case.h"

namespace vaelmoor {
namespace {

using bench::Clock;
using bench::Options;
using bench::Report;
using bench::Seconds;

// --- Receive path: the field link's cutting and unpacking against bare LZF on one stream.

std::vector<uint8_t> Wrapper(const std::vector<uint8_t>& inner) {
  std::vector<uint8_t> packed(inner.size() + 64);
  const unsigned n = lzf_compress(inner.data(), static_cast<unsigned>(inner.size()), packed.data(),
                                  static_cast<unsigned>(packed.size()));
  std::vector<uint8_t> out(12 + n);
  const auto plain = static_cast<uint16_t>(inner.size());
  PutLe16(out.data(), plain);
  PutLe16(out.data() + 2, kFieldMsgCompressedType);
  PutLe16(out.data() + 4, static_cast<uint16_t>(n));
  PutLe16(out.data() + 6, FieldMsgCheck(plain, kFieldMsgCompressedType, static_cast<uint16_t>(n)));
  std::memcpy(out.data() + 12, packed.data(), n);
  return out;
}

class CountingLink : public CFieldServer {
 public:
  void OnPacket(uint32_t, const uint8_t* message, size_t available) override {
    ++messages;
    checksum += available > 4 ? message[4] : 0;
  }
  size_t messages = 0;
  uint32_t checksum = 0;
};

bool ReceiveCase(const Options& o, size_t message_size, size_t read_size) {
  std::mt19937 random(7);
  std::vector<uint8_t> stream;
  std::vector<size_t> starts;
  const size_t total = o.quick ? 64 * 1024 : 4 * 1024 * 1024;
  while (stream.size() < total) {
    std::vector<uint8_t> inner(message_size);
    for (size_t i = 12; i < inner.size(); ++i) inner[i] = static_cast<uint8_t>(random() % 16);
    WriteFieldMsgHeader(inner.data(), 28, static_cast<uint16_t>(message_size), 0);
    const std::vector<uint8_t> w = Wrapper(inner);
    starts.push_back(stream.size());
    stream.insert(stream.end(), w.begin(), w.end());
  }
  std::vector<uint8_t> out(kFieldRecvCapacity);
  size_t bare_count = 0;
  auto bare = [&] {
    const auto t = Clock::now();
    bare_count = 0;
    for (size_t at : starts) {
      const uint16_t body = GetLe16(stream.data() + at + 4);
      const uint16_t plain = GetLe16(stream.data() + at);
      if (lzf_decompress(stream.data() + at + 12, body, out.data(), plain) == plain) ++bare_count;
    }
    return Seconds(t);
  };
  auto link = std::make_unique<CountingLink>();
  auto client = [&] {
    link->messages = 0;
    link->DropAll();
    const auto t = Clock::now();
    const size_t step = read_size;
    if (step == 0) {
      for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : stream.size();
        link->OnBytes(stream.data() + starts[i], static_cast<int32_t>(end - starts[i]));
      }
    } else {
      for (size_t at = 0; at < stream.size(); at += step)
        link->OnBytes(stream.data() + at, static_cast<int32_t>(std::min(step, stream.size() - at)));
    }
    return Seconds(t);
  };
  Report("receive " + std::to_string(message_size) + " B messages, " +
             (read_size == 0 ? std::string("one a read") : std::to_string(read_size) + " B reads"),
         o, client, bare);
  if (link->messages != starts.size() || bare_count != starts.size()) {
    std::printf("  FAILED: %zu of %zu messages cut, %zu unpacked bare\n", link->messages,
                starts.size(), bare_count);
    return false;
  }
  std::printf("  %.2f bytes moved per byte read\n",
              static_cast<double>(link->BytesMoved()) /
                  (static_cast<double>(stream.size()) * o.repetitions));
  return true;
}

// --- Sprites: the client's image draw through the render device against a bare batcher.

constexpr int kScreen = 512;

const char* kBareVertex = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() { gl_Position = vec4(a_pos, 0.0, 1.0); v_uv = a_uv; }
)";
const char* kBareFragment = R"(
precision mediump float;
uniform sampler2D u_tex;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_tex, v_uv); }
)";

GLuint BareShader(GLenum kind, const char* source) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

struct Sprite {
  int texture;
  int x, y;
};

// The device's own window and context, to switch back to after the bare twin's.
struct ClientContext {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  void MakeCurrent() const { SDL_GL_MakeCurrent(window, context); }
};

bool SpriteCase(const Options& o, const ClientContext& own, CRenderDevice& device, size_t count,
                bool random_order) {
  // Four 64 x 64 images; the client's through jDib16, the bare twin's its own.
  std::vector<std::unique_ptr<jDib16>> images;
  for (int i = 0; i < 4; ++i) {
    auto image = std::make_unique<jDib16>();
    if (!image->CreateTexture(nullptr, 64, 64, D3DFMT_A8R8G8B8, nullptr, 0)) return false;
    image->textureWidth = image->textureHeight = image->displayWidth = image->displayHeight = 64;
    uint32_t pitch = 0;
    uint8_t* bits = image->Lock(&pitch);
    if (bits == nullptr) return false;
    for (uint32_t p = 0; p < 64u * 64u; ++p) {
      bits[p * 4 + 0] = static_cast<uint8_t>(i * 60);
      bits[p * 4 + 1] = static_cast<uint8_t>(p);
      bits[p * 4 + 2] = 200;
      bits[p * 4 + 3] = 255;
    }
    image->Unlock();
    images.push_back(std::move(image));
  }
  std::mt19937 random(11);
  std::vector<Sprite> sprites(count);
  for (size_t i = 0; i < count; ++i)
    sprites[i] = {random_order ? static_cast<int>(random() % 4) : static_cast<int>(i * 4 / count),
                  static_cast<int>(random() % (kScreen - 64)),
                  static_cast<int>(random() % (kScreen - 64))};
  GraphicsDevice& g = *device.graphics();
  double submit_client = 0;
  auto client = [&] {
    const auto t = Clock::now();
    for (const Sprite& s : sprites)
      images[static_cast<size_t>(s.texture)]->DrawStretched(s.x, s.y, 64, 64, 0, 0xFFFFFFFF);
    submit_client = Seconds(t);
    std::vector<uint32_t> pixel;
    g.ReadPixels(0, 0, 1, 1, pixel);
    return Seconds(t);
  };

  // The bare twin: one window of its own, one vertex buffer, one draw per run of a texture.
  SDL_Window* bare_window = SDL_CreateWindow("bare", 0, 0, kScreen, kScreen, SDL_WINDOW_OPENGL);
  if (bare_window == nullptr) return false;
  SDL_GLContext context = SDL_GL_CreateContext(bare_window);
  if (context == nullptr) {
    SDL_DestroyWindow(bare_window);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, BareShader(GL_VERTEX_SHADER, kBareVertex));
  glAttachShader(program, BareShader(GL_FRAGMENT_SHADER, kBareFragment));
  glBindAttribLocation(program, 0, "a_pos");
  glBindAttribLocation(program, 1, "a_uv");
  glLinkProgram(program);
  glUseProgram(program);
  glViewport(0, 0, kScreen, kScreen);
  GLuint textures[4];
  glGenTextures(4, textures);
  std::vector<uint8_t> texels(64 * 64 * 4, 200);
  for (GLuint t : textures) {
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  std::vector<float> vertices;
  auto bare = [&] {
    const auto t = Clock::now();
    size_t i = 0;
    while (i < sprites.size()) {
      const int texture = sprites[i].texture;
      vertices.clear();
      for (; i < sprites.size() && sprites[i].texture == texture; ++i) {
        const float x0 = sprites[i].x * 2.0f / kScreen - 1, y0 = 1 - sprites[i].y * 2.0f / kScreen;
        const float x1 = x0 + 128.0f / kScreen, y1 = y0 - 128.0f / kScreen;
        const float quad[] = {x0, y0, 0, 0, x1, y0, 1, 0, x1, y1, 1, 1,
                              x0, y0, 0, 0, x1, y1, 1, 1, x0, y1, 0, 1};
        vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
      }
      glBindTexture(GL_TEXTURE_2D, textures[texture]);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                   vertices.data(), GL_STREAM_DRAW);
      glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
      glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
    }
    uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return Seconds(t);
  };
  // Each side runs in its own context.
  auto run_bare = [&] {
    SDL_GL_MakeCurrent(bare_window, context);
    return bare();
  };
  auto run_client = [&] {
    own.MakeCurrent();
    return client();
  };
  const uint64_t calls = g.draw_calls();
  Report(std::string("sprites ") + std::to_string(count) + (random_order ? " random" : " sorted"),
         o, run_client, run_bare);
  std::printf("  %.1f draw calls a frame, last submit %.3f ms\n",
              static_cast<double>(g.draw_calls() - calls) / o.repetitions, submit_client * 1000.0);
  SDL_GL_MakeCurrent(bare_window, context);
  glDeleteBuffers(1, &buffer);
  glDeleteTextures(4, textures);
  glDeleteProgram(program);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(bare_window);
  own.MakeCurrent();
  return true;
}

int Run(const Options& o) {
  bool ok = true;
  const size_t sizes[] = {23, 2900};
  const size_t reads[] = {0, 4096, 65536};
  for (size_t size : sizes)
    for (size_t read : reads) ok = ReceiveCase(o, size, read) && ok;

  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  if (!window || !window->Create("bench", 0, 0, kScreen, kScreen, true)) {
    std::printf("sprites: FAILED: no window\n");
    return 1;
  }
  std::string error;
  auto graphics = window->CreateGraphics(kScreen, kScreen, &error);
  if (!graphics) {
    std::printf("sprites: FAILED: %s\n", error.c_str());
    return 1;
  }
  const ClientContext own{SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext()};
  CRenderDevice device;
  if (!device.CreateOn(std::move(graphics), window.get(), kScreen, kScreen, true)) {
    std::printf("sprites: FAILED: no render device\n");
    return 1;
  }
  g_pRenderDevice = &device;
  SetRect(DrawClipRect, 0, 0, kScreen, kScreen);
  const size_t counts[] = {300, 1000, 3000};
  for (size_t count : counts) {
    if (o.quick && count > 300) break;
    for (bool random_order : {false, true}) {
      if (!SpriteCase(o, own, device, count, random_order)) {
        std::printf("sprites %zu: FAILED\n", count);
        ok = false;
      }
    }
  }
  g_pRenderDevice = nullptr;
  std::printf("resident memory of the benchmark: %lld KiB\n",
              static_cast<long long>(ResidentKib()));
  ok = bench::RunStartupCase(o) && ok;
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace vaelmoor

int main(int argc, char** argv) {
  vaelmoor::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--startup-child" && i + 2 < argc) {
      // One start of the client to its login screen, in a process of its own (see startup_case).
      return vaelmoor::bench::RunStartupChild(argv[i + 1], argv[i + 2]);
    }
    if (a == "--quick") {
      o.quick = true;
      o.repetitions = 1;
    } else {
      std::fprintf(stderr, "usage: vaelmoor_bench [--quick]\n");
      return 2;
    }
  }
  return vaelmoor::Run(o);
}
