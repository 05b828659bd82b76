// The client's benchmark: each case against a bare twin doing the same work without the
// client's structure, printed as the twin's time over the client's (1.0x: as fast as bare) with
// the spread of the repetitions. --quick runs every case once at small sizes and fails when a
// case cannot run.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <liblzf/lzf.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/subsystem_wiring.h"
#include "bare_gl.h"
#include "bench_report.h"
#include "core/screen_size.h"
#include "crowded_stage_case.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/render_text_device.h"
#include "field/field_message_registry.h"
#include "field/field_server.h"
#include "idle_stage_case.h"
#include "memory_case.h"
#include "net/field_msg_header.h"
#include "platform/clock.h"
#include "platform/gl_graphics.h"
#include "platform/process_memory.h"
#include "platform/rect.h"
#include "platform/socket_tcp.h"
#include "platform/wide_text.h"
#include "platform/window_system.h"
#include "resources/text_cache.h"
#include "resources/text_renderer.h"
#include "startup_case.h"
#include "world/world_files.h"

extern char** environ;

namespace vaelmoor {
namespace {

using bench::BareGl;
using bench::ClientContext;
using bench::Clock;
using bench::Options;
using bench::Report;
using bench::ScreenHeight;
using bench::ScreenWidth;
using bench::Seconds;
using bench::ThreadCpuSeconds;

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

// As the bare twin, it counts the messages and checks what they unpacked to (by the total). It
// is a handler of the real registry, reached through the link's real dispatcher.
class CountingHandler final : public FieldMessageHandler {
 public:
  void OnFieldMessage(const uint8_t*, size_t available) override {
    ++messages;
    unpacked += available;
  }
  // Of different widths, so that the two counts stay two plain adds.
  uint32_t messages = 0;
  uint64_t unpacked = 0;
};

// The registry the client's installers filled, with the bench's counting handler in the place
// of the first feature id's own (every feature id has a handler; its own would do real work).
// The id the counting handler took, or 0.
uint16_t CountingMessageId(CountingHandler& handler) {
  InstallSubsystems();
  FieldMessageRegistry& registry = GetFieldMessageRegistry();
  const std::vector<uint32_t> features = FeatureFieldMessageIds();
  if (features.empty()) return 0;
  const uint32_t taken = features.front();
  if (registry.Find(taken) == &handler) return static_cast<uint16_t>(taken);
  std::vector<std::pair<uint32_t, FieldMessageHandler*>> handlers;
  for (const uint32_t id : registry.Ids()) handlers.emplace_back(id, registry.Find(id));
  registry.Clear();
  bool ok = registry.Register(taken, handler);
  for (const auto& [id, own] : handlers)
    if (id != taken) ok = registry.Register(id, *own) && ok;
  return ok ? static_cast<uint16_t>(taken) : 0;
}

// Sends all of `bytes` and waits until `reader` has them waiting: outside both sides' clocks.
bool Deliver(SocketHandle writer, SocketHandle reader, const uint8_t* bytes, int32_t count) {
  for (int32_t sent = 0; sent < count;) {
    const int32_t n = SocketSend(writer, bytes + sent, count - sent);
    if (n <= 0) return false;
    sent += n;
  }
  for (int spins = 0; SocketPendingBytes(reader) < count; ++spins)
    if (spins > 1000000) return false;
  return true;
}

// A connected loopback pair: the writer end of `listener`'s accepted link.
SocketHandle AcceptWriter(SocketHandle listener) {
  const SocketHandle writer = TcpAccept(listener, 2000);
  if (writer != kInvalidSocket) SocketSetBufferSizes(writer, 1 << 20, 1 << 20);
  return writer;
}

// From a socket: each side reads its own loopback link, `read_size` bytes a read, the bytes sent
// before its clock runs; the client through the field link's own receive step.
// A message size of 0: mixed traffic, each message 23, 223 or 2,900 bytes at random.
bool ReceiveCase(const Options& o, size_t message_size, size_t read_size, bool from_socket) {
  static CountingHandler counter;
  const uint16_t message_id = CountingMessageId(counter);
  if (message_id == 0) {
    std::printf("receive: FAILED: the counting handler has no feature id\n");
    return false;
  }
  std::mt19937 random(7);
  std::vector<uint8_t> stream;
  std::vector<size_t> starts;
  uint64_t unpacked_total = 0;
  const size_t total = o.quick ? 64 * 1024 : 4 * 1024 * 1024;
  while (stream.size() < total) {
    constexpr size_t kMixed[] = {23, 223, 2900};
    const size_t size = message_size != 0 ? message_size : kMixed[random() % 3];
    std::vector<uint8_t> inner(size);
    for (size_t i = 12; i < inner.size(); ++i) inner[i] = static_cast<uint8_t>(random() % 16);
    WriteFieldMsgHeader(inner.data(), message_id, static_cast<uint16_t>(size), 0);
    unpacked_total += size;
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
  // What the socket hands over, read by read in stream order, laid out before the clock starts.
  std::vector<int32_t> reads;
  if (read_size == 0) {
    for (size_t i = 0; i < starts.size(); ++i) {
      const size_t end = i + 1 < starts.size() ? starts[i + 1] : stream.size();
      reads.push_back(static_cast<int32_t>(end - starts[i]));
    }
  } else {
    for (size_t at = 0; at < stream.size(); at += read_size)
      reads.push_back(static_cast<int32_t>(std::min(read_size, stream.size() - at)));
  }
  // The real link and its real dispatcher, marked up as a connected link is.
  auto link = std::make_unique<CFieldServer>();
  SocketHandle listener = kInvalidSocket, client_writer = kInvalidSocket;
  SocketHandle bare_reader = kInvalidSocket, bare_writer = kInvalidSocket;
  if (from_socket) {
    listener = TcpListenLoopback(0);
    const uint16_t port = SocketBoundPort(listener);
    bool ok = listener != kInvalidSocket && link->Connect(0, 100, "127.0.0.1", port) == 1;
    client_writer = ok ? AcceptWriter(listener) : kInvalidSocket;
    bare_reader = TcpCreate();
    ok = ok && client_writer != kInvalidSocket && bare_reader != kInvalidSocket &&
         TcpConnect(bare_reader, ParseInetAddr("127.0.0.1"), port, 2000);
    bare_writer = ok ? AcceptWriter(listener) : kInvalidSocket;
    if (!ok || bare_writer == kInvalidSocket) {
      std::printf("receive: FAILED: no loopback link\n");
      return false;
    }
    SocketSetBufferSizes(link->GetSocket(), 1 << 20, 1 << 20);
    SocketSetBufferSizes(bare_reader, 1 << 20, 1 << 20);
  } else {
    link->SetActive(1);
  }
  std::vector<uint8_t> bare_in(from_socket ? stream.size() : 0);
  auto bare_socket = [&] {
    double spent = 0;
    bare_count = 0;
    size_t sent = 0, received = 0, next = 0;
    for (const int32_t count : reads) {
      if (!Deliver(bare_writer, bare_reader, stream.data() + sent, count)) return spent;
      sent += static_cast<size_t>(count);
      const auto t = Clock::now();
      const int32_t got = SocketRecv(bare_reader, bare_in.data() + received,
                                     static_cast<int32_t>(bare_in.size() - received));
      if (got > 0) received += static_cast<size_t>(got);
      for (; next < starts.size(); ++next) {
        const size_t at = starts[next];
        const size_t end = next + 1 < starts.size() ? starts[next + 1] : stream.size();
        if (end > received) break;
        const uint16_t body = GetLe16(bare_in.data() + at + 4);
        const uint16_t plain = GetLe16(bare_in.data() + at);
        if (lzf_decompress(bare_in.data() + at + 12, body, out.data(), plain) == plain)
          ++bare_count;
      }
      spent += Seconds(t);
    }
    return spent;
  };
  auto client_socket = [&] {
    counter.messages = 0;
    counter.unpacked = 0;
    link->DropAll();
    double spent = 0;
    const uint8_t* at = stream.data();
    for (const int32_t count : reads) {
      if (!Deliver(client_writer, link->GetSocket(), at, count)) return spent;
      const auto t = Clock::now();
      link->OnReceive();
      spent += Seconds(t);
      at += count;
    }
    return spent;
  };
  auto client = [&] {
    counter.messages = 0;
    counter.unpacked = 0;
    link->DropAll();
    const auto t = Clock::now();
    const uint8_t* at = stream.data();
    for (const int32_t count : reads) {
      link->OnBytes(at, count);
      at += count;
    }
    return Seconds(t);
  };
  const std::string reading =
      read_size == 0 ? std::string("one a read") : std::to_string(read_size) + " B reads";
  const std::string sizes =
      message_size != 0 ? std::to_string(message_size) + " B messages" : std::string("mixed");
  if (from_socket) {
    Report("receive " + sizes + ", " + reading + " from a socket", o, client_socket, bare_socket);
  } else {
    Report("receive " + sizes + ", " + reading, o, client, bare);
  }
  const uint64_t moved = link->BytesMoved();
  if (from_socket) {
    link->Close();
    for (const SocketHandle s : {listener, client_writer, bare_reader, bare_writer}) SocketClose(s);
  }
  link->SetActive(0);
  link.reset();
  if (counter.messages != starts.size() || counter.unpacked != unpacked_total ||
      bare_count != starts.size()) {
    std::printf("  FAILED: %u of %zu messages cut (%llu bytes unpacked), %zu unpacked bare\n",
                counter.messages, starts.size(), static_cast<unsigned long long>(counter.unpacked),
                bare_count);
    return false;
  }
  std::printf("  %.2f bytes moved per byte read\n",
              static_cast<double>(moved) / (static_cast<double>(stream.size()) * o.repetitions));
  return true;
}

// --- Sprites: the client's image draw through the render device against a bare batcher.

struct Sprite {
  int texture;
  int x, y;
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
                  static_cast<int>(random() % static_cast<unsigned>(ScreenWidth() - 64)),
                  static_cast<int>(random() % static_cast<unsigned>(ScreenHeight() - 64))};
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
  auto bare_gl = std::make_unique<BareGl>(ScreenWidth(), ScreenHeight());
  if (!bare_gl->ok() || !bench::SameScreen("sprites", own.window, bare_gl->window())) return false;
  const float width = static_cast<float>(ScreenWidth()),
              height = static_cast<float>(ScreenHeight());
  for (int i = 0; i < 4; ++i) bare_gl->AddTexture(64, 64);
  std::vector<float> vertices;
  auto bare = [&] {
    const auto t = Clock::now();
    size_t i = 0;
    while (i < sprites.size()) {
      const int texture = sprites[i].texture;
      vertices.clear();
      for (; i < sprites.size() && sprites[i].texture == texture; ++i) {
        const float x0 = sprites[i].x * 2.0f / width - 1, y0 = 1 - sprites[i].y * 2.0f / height;
        const float x1 = x0 + 128.0f / width, y1 = y0 - 128.0f / height;
        const float quad[] = {x0, y0, 0, 0, x1, y0, 1, 0, x1, y1, 1, 1,
                              x0, y0, 0, 0, x1, y1, 1, 1, x0, y1, 0, 1};
        vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
      }
      bare_gl->Draw(static_cast<size_t>(texture), vertices);
    }
    BareGl::Finish();
    return Seconds(t);
  };
  // Each side runs in its own context.
  auto run_bare = [&] {
    bare_gl->MakeCurrent();
    return bare();
  };
  auto run_client = [&] {
    own.MakeCurrent();
    return client();
  };
  // One untimed frame of each: the driver compiles a program's code at its first draw.
  run_bare();
  run_client();
  const uint64_t calls = g.draw_calls();
  Report(std::string("sprites ") + std::to_string(count) + (random_order ? " random" : " sorted"),
         o, run_client, run_bare);
  std::printf("  %.1f draw calls a frame, last submit %.3f ms\n",
              static_cast<double>(g.draw_calls() - calls) / o.repetitions, submit_client * 1000.0);
  bare_gl.reset();
  own.MakeCurrent();
  return true;
}

// --- Text: the text cache's lines through the render device against their bare quads.

// Passes the cache's calls on to the render device, counting the texels it uploads and keeping
// the quads it draws (with their slots) while recording, for the bare twin to draw the same.
// The held quads go on through the render device's own call for them, as in play.
class CountingTextDevice final : public TextDevice {
 public:
  uint32_t CreateTextureSlot(uint32_t width, uint32_t height) override {
    return real_.CreateTextureSlot(width, height);
  }
  void ReleaseTextureSlot(uint32_t slot) override { real_.ReleaseTextureSlot(slot); }
  bool UploadTextureRect(uint32_t slot, const uint8_t* source, int32_t x, int32_t y, int32_t width,
                         int32_t height, int32_t pitch, const uint8_t (*palette)[3]) override {
    uploaded_texels += static_cast<uint64_t>(std::max(width, 0)) * std::max(height, 0);
    return real_.UploadTextureRect(slot, source, x, y, width, height, pitch, palette);
  }
  void WriteWhiteBlock(uint32_t slot, int32_t x, int32_t y) override {
    real_.WriteWhiteBlock(slot, x, y);
  }
  void SetTextureSlot(uint32_t slot) override {
    slot_ = slot;
    real_.SetTextureSlot(slot);
  }
  void DrawScreenQuads(const TextVertex* vertices, int32_t count, uint32_t flags,
                       uint32_t colour) override {
    if (recording && count == 4) Keep(slot_, vertices);
    real_.DrawScreenQuads(vertices, count, flags, colour);
  }
  void DrawTextQuads(uint32_t slot, const TextQuad* quads, const uint32_t* colours,
                     int32_t count) override {
    if (recording) {
      for (int32_t i = 0; i < count; ++i) {
        TextVertex corners[4];
        ScreenQuadCorners(quads[i], corners);
        Keep(slot, corners);
      }
    }
    real_.DrawTextQuads(slot, quads, colours, count);
  }

  uint64_t uploaded_texels = 0;
  // Only the frame the bare side replays is copied: the copying is the bench's, not the client's.
  bool recording = false;
  std::vector<TextVertex> quads;
  std::vector<uint32_t> quad_slots;  // one a quad

 private:
  void Keep(uint32_t slot, const TextVertex* corners) {
    quads.insert(quads.end(), corners, corners + 4);
    quad_slots.push_back(slot);
  }
  RenderTextDevice real_;
  uint32_t slot_ = 0;
};

// `lines` lines of chat, each drawn every frame from the cache, in columns down the screen.
// With `new_lines` the new line case follows, on the same cache.
bool TextCase(const Options& o, const ClientContext& own, CRenderDevice& device, int lines,
              bool new_lines) {
  // The sample world's pixel font, in a scratch folder of its own.
  char pattern[] = "/tmp/vaelmoor-bench-text-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return false;
  const std::filesystem::path folder(pattern);
  // Data paths are read relative to the working folder, as the client's own are.
  const std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  {
    const std::vector<uint8_t> bytes = world::PixelFontBytes(2);
    std::ofstream("bench.fnt", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  CountingTextDevice text_device;
  auto renderer = std::make_unique<CTextRenderer>(&text_device);
  const bool selected = renderer->SelectFont("bench.fnt");
  std::filesystem::current_path(back);
  std::filesystem::remove_all(folder);
  if (!selected) return false;

  std::vector<std::u16string> texts;
  for (int i = 0; i < lines; ++i)
    texts.push_back(u"Line " + Utf8ToUtf16(std::to_string(i)) +
                    u": the quick brown fox jumps over the dog");
  GraphicsDevice& g = *device.graphics();
  const int rows = std::max(1, (ScreenHeight() - 16) / 12);
  auto draw_lines = [&] {
    for (int i = 0; i < lines; ++i)
      renderer->DrawText(4 + (i / rows) * 130, 4 + (i % rows) * 12, texts[static_cast<size_t>(i)],
                         TextDrawFlags::kDraw, 1.0f, 0xFFFFFFFF, 255, 0);
    renderer->Flush();
  };
  draw_lines();  // every line rendered and uploaded once
  text_device.recording = true;
  draw_lines();
  text_device.recording = false;
  const std::vector<TextVertex> frame_quads = text_device.quads;
  const std::vector<uint32_t> frame_slots = text_device.quad_slots;
  // The main thread's CPU to the read-back, apart from the whole frame: the driver's rasterizer
  // threads and the wait for them are no part of it, so it shows the cache's own work.
  double submit = 0;
  auto client = [&] {
    const auto t = Clock::now();
    const double cpu = ThreadCpuSeconds();
    draw_lines();
    std::vector<uint32_t> pixel;
    g.ReadPixels(0, 0, 1, 1, pixel);
    submit = ThreadCpuSeconds() - cpu;
    return Seconds(t);
  };

  // The bare twin: the same quads from page-sized textures, one for each of the cache's pages,
  // in one draw for each run of quads of one page.
  auto bare_gl = std::make_unique<BareGl>(ScreenWidth(), ScreenHeight());
  if (!bare_gl->ok() || !bench::SameScreen("text", own.window, bare_gl->window())) return false;
  const float width = static_cast<float>(ScreenWidth()),
              height = static_cast<float>(ScreenHeight());
  std::map<uint32_t, size_t> pages;
  for (const uint32_t slot : frame_slots)
    if (const auto [at, added] = pages.try_emplace(slot, 0); added)
      at->second = bare_gl->AddTexture(CTextCache::kPageSize, CTextCache::kPageSize);
  std::vector<float> vertices;
  double bare_submit = 0;
  auto bare = [&] {
    const auto t = Clock::now();
    const double cpu = ThreadCpuSeconds();
    for (size_t first = 0; first < frame_slots.size();) {
      vertices.clear();
      size_t q = first;
      for (; q < frame_slots.size() && frame_slots[q] == frame_slots[first]; ++q) {
        const TextVertex* v = &frame_quads[q * 4];
        for (int corner : {0, 1, 2, 0, 2, 3}) {
          vertices.push_back(v[corner].x * 2.0f / width - 1);
          vertices.push_back(1 - v[corner].y * 2.0f / height);
          vertices.push_back(v[corner].u);
          vertices.push_back(v[corner].v);
        }
      }
      bare_gl->Draw(pages.at(frame_slots[first]), vertices);
      first = q;
    }
    BareGl::Finish();
    bare_submit = ThreadCpuSeconds() - cpu;
    return Seconds(t);
  };
  auto run_bare = [&] {
    bare_gl->MakeCurrent();
    return bare();
  };
  auto run_client = [&] {
    own.MakeCurrent();
    return client();
  };
  run_bare();  // untimed, as in the sprite case
  run_client();
  const uint64_t calls = g.draw_calls();
  const std::string name = "text " + std::to_string(lines) + " cached lines";
  Report(name, o, run_client, run_bare);
  const double frame_calls = static_cast<double>(g.draw_calls() - calls) / o.repetitions;
  Report(
      name + " submit (main thread CPU)", o,
      [&] {
        run_client();
        return submit;
      },
      [&] {
        run_bare();
        return bare_submit;
      });
  std::printf("  %zu quads a frame from %zu pages in %.1f draw calls\n", frame_quads.size() / 4,
              pages.size(), frame_calls);
  bare_gl.reset();
  own.MakeCurrent();
  if (!new_lines) return true;

  // New lines: each drawn once, never seen before, in a frame of its own (the frame before has
  // been drawn, as the last frame has when the next one starts): the time to render it, upload
  // it and queue its draw.
  const int fresh = o.quick ? 4 : 200;
  std::vector<double> times;
  const uint64_t texels_before = text_device.uploaded_texels;
  std::vector<uint32_t> pixel;
  for (int i = 0; i < fresh; ++i) {
    const std::u16string text = u"New line " + Utf8ToUtf16(std::to_string(i)) + u" of the chat";
    g.ReadPixels(0, 0, 1, 1, pixel);
    const auto t = Clock::now();
    renderer->DrawText(4, 4, text, TextDrawFlags::kDraw, 1.0f, 0xFFFFFFFF, 255, 0);
    renderer->Flush();
    times.push_back(Seconds(t));
  }
  g.ReadPixels(0, 0, 1, 1, pixel);
  const double median = bench::Median(times);
  std::printf(
      "text new line                                %.3f ms median (%.3f-%.3f), %.0f texels "
      "uploaded a line\n",
      median * 1000.0, times.front() * 1000.0, times.back() * 1000.0,
      static_cast<double>(text_device.uploaded_texels - texels_before) / fresh);
  return true;
}

bool RunDrawCases(const Options& o);

// The stage case with `crowd` in a child process of this program, its output on this one's.
bool RunStageChild(const Options& o, int crowd) {
  std::vector<std::string> args = {"vaelmoor_bench", "--case", "stage", "--crowd",
                                   std::to_string(crowd)};
  if (o.repetitions_given) args.insert(args.end(), {"--repeat", std::to_string(o.repetitions)});
  if (!o.texture_pages) args.emplace_back("--no-texture-pages");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  pid_t child = -1;
  int status = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("crowded stage x%d: FAILED\n", crowd);
    return false;
  }
  return true;
}

int Run(const Options& o) {
  bool ok = true;
  const size_t sizes[] = {23, 223, 2900, 0};
  const size_t reads[] = {0, 4096, 65536};
  if (o.Wants("receive")) {
    for (size_t size : sizes) {
      for (size_t read : reads) ok = ReceiveCase(o, size, read, false) && ok;
      ok = ReceiveCase(o, size, 65536, true) && ok;
    }
  }
  if (o.Wants("startup")) ok = bench::RunStartupCase(o) && ok;
  // The whole road onto the map takes about a minute: the quick run leaves it to --case idle.
  if (o.only == "idle" || (!o.quick && o.Wants("idle"))) ok = bench::RunIdleStageCase(o) && ok;
  // Twenty minutes of play: only when asked for by name.
  if (o.only == "memory") ok = bench::RunMemoryCase(o) && ok;
  if (o.Wants("sprites") || o.Wants("text")) ok = RunDrawCases(o) && ok;
  // Last: it starts the client's own objects in this process and leaves them to its end. With no
  // crowd given, each of the plain and the fourfold crowd runs in a process of its own.
  if (o.Wants("stage")) {
    if (o.quick || o.crowd_given) {
      ok = bench::RunCrowdedStageCase(o) && ok;
    } else {
      for (const int crowd : {1, 4}) ok = RunStageChild(o, crowd) && ok;
    }
  }
  return ok ? 0 : 1;
}

bool RunDrawCases(const Options& o) {
  bool ok = true;

  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  // The client's own screen size: its device projects onto it, whatever the window's size.
  const int width = ScreenWidth(), height = ScreenHeight();
  if (!window || !window->Create("bench", 0, 0, width, height, true)) {
    std::printf("sprites: FAILED: no window\n");
    return false;
  }
  std::string error;
  auto graphics = window->CreateGraphics(width, height, &error);
  if (!graphics) {
    std::printf("sprites: FAILED: %s\n", error.c_str());
    return false;
  }
  const ClientContext own{SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext()};
  CRenderDevice device;
  if (!device.CreateOn(std::move(graphics), window.get(), width, height, true)) {
    std::printf("sprites: FAILED: no render device\n");
    return false;
  }
  g_pRenderDevice = &device;
  SetRect(DrawClipRect, 0, 0, width, height);
  {
    // The check of equal work itself: a bare window of another size must be refused.
    const BareGl other(width / 2, height);
    if (other.ok() && bench::SameScreen(nullptr, own.window, other.window())) {
      std::printf("sprites: FAILED: the screen check passed windows of unequal sizes\n");
      ok = false;
    }
  }
  // The other window's context was current while it went.
  own.MakeCurrent();
  const size_t counts[] = {300, 1000, 3000};
  for (size_t count : counts) {
    if (o.quick && count > 300) break;
    if (!o.Wants("sprites")) break;
    for (bool random_order : {false, true}) {
      if (!SpriteCase(o, own, device, count, random_order)) {
        std::printf("sprites %zu: FAILED\n", count);
        ok = false;
      }
    }
  }
  // A screen of chat, and a crowd's worth of names and numbers.
  if (o.Wants("text")) {
    for (const int lines : {100, 400}) {
      if (!TextCase(o, own, device, o.quick ? lines / 10 : lines, lines == 100)) {
        std::printf("text %d: FAILED\n", lines);
        ok = false;
      }
    }
  }
  g_pRenderDevice = nullptr;
  return ok;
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
    } else if (a == "--repeat" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      o.repetitions = std::atoi(argv[++i]);
      o.repetitions_given = true;
    } else if (a == "--crowd" && i + 1 < argc && std::atoi(argv[i + 1]) >= 1 &&
               std::atoi(argv[i + 1]) <= 4) {
      o.crowd_scale = std::atoi(argv[++i]);
      o.crowd_given = true;
    } else if (a == "--no-texture-pages") {
      o.texture_pages = false;
    } else if (a == "--case" && i + 1 < argc &&
               (std::strcmp(argv[i + 1], "receive") == 0 ||
                std::strcmp(argv[i + 1], "sprites") == 0 || std::strcmp(argv[i + 1], "text") == 0 ||
                std::strcmp(argv[i + 1], "startup") == 0 || std::strcmp(argv[i + 1], "idle") == 0 ||
                std::strcmp(argv[i + 1], "stage") == 0 ||
                std::strcmp(argv[i + 1], "memory") == 0)) {
      o.only = argv[++i];
    } else {
      std::fprintf(
          stderr,
          "usage: vaelmoor_bench [--quick] [--repeat N] [--crowd 1-4] [--no-texture-pages] "
          "[--case receive|sprites|text|startup|idle|stage|memory]\n");
      return 2;
    }
  }
  return vaelmoor::Run(o);
}
