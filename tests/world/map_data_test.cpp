/*
 * Checks the map cell grid and the tile and background image loaders by writing small binary
 * files, loading them back and comparing single cells. Cell files are built in memory with a tile
 * number that depends on the cell's place in the file, so a wrong read order shows as a wrong
 * number. Grid tests cover lookups, edits, resizing, saving and damaged files, and check that the
 * generation moves with each kind of change. The scene loaders run with an owning pointer and a
 * stored name that carry over between calls, so the order of calls inside those tests matters.
 */
#include "world/map_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "device/jdib16.h"
#include "map_test_support.h"
#include "support/scratch_dir.h"
#include "world/map_images.h"
#include "world/tile_data.h"

namespace vaelmoor {
namespace {

// A map data file of columns x rows whose every cell carries its own file offset: the tile
// number is the cell's offset / 36 and the attribute the layer (1 or 2).
std::string MapFileBytes(int32_t columns, int32_t rows) {
  // The header is the column count and then the row count, four bytes each in the host's byte
  // order, so the first cell starts at offset 8.
  std::string b(reinterpret_cast<const char*>(&columns), 4);
  b.append(reinterpret_cast<const char*>(&rows), 4);
  for (int layer = 1; layer <= 2; ++layer) {
    for (int32_t c = 0; c < columns; ++c) {
      for (int32_t r = 0; r < rows; ++r) {
        MapCell cell = MapCell::New();
        // The size before the append is this cell's offset. With the 8 header bytes the division
        // yields the cell's ordinal: offset 116 gives 116 / 36 = 3, the fourth cell.
        cell.tileNumber = static_cast<int16_t>(b.size() / 36);
        cell.attribute = static_cast<int8_t>(layer);
        // One of the 32 floor heights, picked by the column, holds the row. A cell read from the
        // wrong place therefore differs in its heights as well as in its tile number.
        cell.floorHeight[c % 32] = static_cast<int8_t>(r);
        b.append(reinterpret_cast<const char*>(&cell), sizeof cell);
      }
    }
  }
  return b;
}

class MapDataTest : public test::ScratchDirTest {
 protected:
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // test goes on to load them.
  void Write(const std::string& bytes, const char* name = "m.map") {
    std::ofstream(name, std::ios::binary).write(bytes.data(), bytes.size());
  }
};

TEST(MapCellLayout, NewCellIsAllNone) {
  const MapCell cell = MapCell::New();
  EXPECT_EQ(cell.tileNumber, -1);
  EXPECT_EQ(cell.attribute, -1);
  for (int8_t h : cell.floorHeight) EXPECT_EQ(h, -1);
  // These offsets fix the file format, since cells are written as raw memory: 2 bytes of tile
  // number, 1 of attribute, 32 of floor heights and 1 of padding make the 36 bytes of a cell.
  EXPECT_EQ(offsetof(MapCell, attribute), 2u);
  EXPECT_EQ(offsetof(MapCell, floorHeight), 3u);
  EXPECT_EQ(offsetof(MapCell, padding), 35u);
}

TEST_F(MapDataTest, CellsAreReadColumnByColumnLayerAfterLayer) {
  const std::string bytes = MapFileBytes(2, 3);
  // 8 header bytes plus 2 layers x 2 columns x 3 rows x 36 bytes = 440.
  ASSERT_EQ(bytes.size(), 440u);
  // An output stream does not create directories, so the folder has to exist before the write.
  std::filesystem::create_directories("maps");
  Write(bytes, "maps/m.map");
  jMapData grid;
  // The backslash path must reach the file written with a forward slash, and the grid keeps just
  // the last part of the path as its name.
  ASSERT_TRUE(grid.Load(u".\\maps\\m.map"));
  EXPECT_EQ(grid.GetName().view(), u"m.map");
  EXPECT_EQ(grid.GetColumns(), 2);
  EXPECT_EQ(grid.GetRows(), 3);
  EXPECT_EQ(grid.GetCellCount(), 6);
  // Cell (1, 0) of layer 1 lies at offset 116, cell (0, 0) of layer 2 at 224.
  EXPECT_EQ(grid.GetTileNumber(1, 1, 0), 116 / 36);
  EXPECT_EQ(grid.GetTileNumber(2, 0, 0), 224 / 36);
  EXPECT_EQ(grid.GetAttribute(2, 0, 0), 2);
  EXPECT_EQ(grid.GetCell(1, 1, 2)->floorHeight[1], 2);
  // The flat index steps 32 per column whatever the grid's row count: 34 is column 1, row 2. Index
  // 1024 would be column 32, outside this grid.
  EXPECT_EQ(grid.GetCellByIndex(1, 32 + 2), grid.GetCell(1, 1, 2));
  EXPECT_EQ(grid.GetCellByIndex(1, 1024), nullptr);
  EXPECT_EQ(grid.GetCellByIndex(3, 0), nullptr);
}

TEST_F(MapDataTest, QueriesOutsideTheGridAnswerNone) {
  jMapData grid;
  EXPECT_EQ(grid.GetAttribute(1, 0, 0), -1);  // empty grid
  ASSERT_TRUE(grid.Create(3, 2));
  grid.SetAttribute(1, 0, 0, 9);
  grid.SetTileNumber(1, 0, 0, 77);
  struct Case {
    int32_t layer, column, row;
  };
  // One step past each edge, then the layers on both sides of the valid 1 and 2. An unchecked
  // column * rows + row would turn some of these into a neighbouring cell.
  for (const Case& c : {Case{1, -1, 0}, Case{1, 3, 0}, Case{1, 0, 2}, Case{1, 0, -1}, Case{3, 0, 0},
                        Case{0, 0, 0}}) {
    EXPECT_EQ(grid.GetAttribute(c.layer, c.column, c.row), -1);
    EXPECT_EQ(grid.GetTileNumber(c.layer, c.column, c.row), -1);
    EXPECT_EQ(grid.GetCell(c.layer, c.column, c.row), nullptr);
  }
  EXPECT_EQ(grid.GetAttribute(1, 0, 0), 9);
  EXPECT_EQ(grid.GetTileNumber(1, 0, 0), 77);
  // Stored bytes 0x80..0xFF read as negative values.
  grid.SetAttribute(1, 1, 1, 0x80);
  EXPECT_EQ(grid.GetAttribute(1, 1, 1), -128);
  grid.SetAttribute(1, 1, 1, 0xFF);
  // A stored 0xFF cannot be told apart from the answer for a cell outside the grid.
  EXPECT_EQ(grid.GetAttribute(1, 1, 1), -1);
  grid.SetTileNumber(2, 2, 1, 0x8000);
  EXPECT_EQ(grid.GetTileNumber(2, 2, 1), -32768);
}

TEST_F(MapDataTest, SetCellOutsideWritesNothing) {
  jMapData grid;
  grid.Create(2, 2);
  MapCell cell = MapCell::New();
  cell.tileNumber = 12;
  EXPECT_FALSE(grid.SetCell(1, 2, 0, cell));
  EXPECT_FALSE(grid.SetCell(1, 0, -1, cell));
  // The result reports on the position, not on the layer: layer 3 with a valid column and row
  // returns true although nothing is stored.
  EXPECT_TRUE(grid.SetCell(3, 0, 0, cell));  // another layer changes nothing
  EXPECT_EQ(grid.GetTileNumber(1, 0, 0), -1);
  EXPECT_EQ(grid.GetTileNumber(2, 0, 0), -1);
  EXPECT_TRUE(grid.SetCell(2, 1, 1, cell));
  EXPECT_EQ(grid.GetTileNumber(2, 1, 1), 12);
}

TEST_F(MapDataTest, ResizeKeepsTheSharedArea) {
  jMapData grid;
  grid.Create(4, 4);
  for (int32_t c = 0; c < 4; ++c)
    for (int32_t r = 0; r < 4; ++r) grid.SetTileNumber(1, c, r, static_cast<uint16_t>(10 * c + r));
  // Grows the columns and cuts the rows in one call. Tile numbers 10 * c + r identify their cell,
  // so (3, 1) must still read 31 at its new place in memory, while the added (4, 0) reads -1.
  grid.Resize(6, 2);
  EXPECT_EQ(grid.GetColumns(), 6);
  EXPECT_EQ(grid.GetRows(), 2);
  for (int32_t c = 0; c < 6; ++c)
    for (int32_t r = 0; r < 2; ++r)
      EXPECT_EQ(grid.GetTileNumber(1, c, r), c < 4 ? 10 * c + r : -1) << c << "," << r;
  EXPECT_EQ(grid.GetTileNumber(1, 0, 2), -1);
}

TEST_F(MapDataTest, SaveThenLoadGivesTheSameCells) {
  jMapData grid;
  // A grid without cells refuses to be saved.
  EXPECT_FALSE(grid.Save(u"empty.map"));
  grid.Create(3, 2);
  grid.SetTileNumber(1, 2, 1, 31);
  grid.SetAttribute(2, 0, 1, 6);
  grid.GetCell(1, 1, 0)->floorHeight[5] = 20;
  ASSERT_TRUE(grid.Save(u"out.map"));
  // Each position has a cell in both layers, 2 x 36 = 72 bytes, and 3 x 2 positions.
  EXPECT_EQ(std::filesystem::file_size("out.map"), 8u + 72u * 6u);
  jMapData copy;
  ASSERT_TRUE(copy.Load(u"out.map"));
  EXPECT_EQ(copy.GetTileNumber(1, 2, 1), 31);
  EXPECT_EQ(copy.GetAttribute(2, 0, 1), 6);
  EXPECT_EQ(copy.GetCell(1, 1, 0)->floorHeight[5], 20);
  jMapData other;
  other.CopyFrom(copy);
  // Compares the raw bytes, so padding has to be copied too.
  EXPECT_EQ(std::memcmp(other.GetCell(2, 0, 1), copy.GetCell(2, 0, 1), sizeof(MapCell)), 0);
  // SetLayer takes one pointer per column, each to that column's first cell with its rows
  // following. Row 1 of column 2 is thus the cell after the third pointer, the one holding 31.
  const MapCell* columns[3] = {copy.GetCell(1, 0, 0), copy.GetCell(1, 1, 0), copy.GetCell(1, 2, 0)};
  jMapData layered;
  layered.Create(3, 2);
  layered.SetLayer(2, columns);
  EXPECT_EQ(layered.GetTileNumber(2, 2, 1), 31);
  EXPECT_EQ(layered.GetTileNumber(1, 2, 1), -1);
}

TEST_F(MapDataTest, ShortFileLeavesTheRestNew) {
  std::string bytes = MapFileBytes(2, 3);
  // 8 + 144 + 10 = 162 bytes. The fifth cell, (1, 1) of layer 1, has 10 of its 36 bytes; those
  // must not leak into the grid as a half-filled cell.
  bytes.resize(8 + 36 * 4 + 10);  // four whole cells of layer 1 and part of a fifth
  Write(bytes);
  jMapData grid;
  ASSERT_TRUE(grid.Load(u"m.map"));
  EXPECT_EQ(grid.GetTileNumber(1, 1, 0), 116 / 36);  // fourth cell
  EXPECT_EQ(grid.GetTileNumber(1, 1, 1), -1);        // the partial one stays new
  EXPECT_EQ(grid.GetAttribute(2, 0, 0), -1);
}

TEST_F(MapDataTest, BadSizesAndPathsFailCleanly) {
  jMapData grid;
  grid.Create(2, 2);
  EXPECT_FALSE(grid.Load(nullptr));
  EXPECT_FALSE(grid.Load(u""));
  EXPECT_EQ(grid.GetColumns(), 2);  // kept
  // Unlike a null or empty path, a path that cannot be opened empties the grid, so a caller must
  // not count on the old cells after a failed load.
  EXPECT_FALSE(grid.Load(u"missing.map"));
  EXPECT_EQ(grid.GetColumns(), 0);
  EXPECT_FALSE(grid.HasCells());

  struct Case {
    int32_t columns, rows;
  };
  // Besides negative counts, these are sizes whose product does not fit 32 bits: 65536 x 65536
  // wraps to 0 and 0x7FFFFFFF x 2 to -2. A check made on the wrapped product could let the first
  // one pass.
  for (const Case& c : {Case{-1, 3}, Case{3, -1}, Case{1 << 16, 1 << 16}, Case{0x7FFFFFFF, 2}}) {
    std::string bytes(reinterpret_cast<const char*>(&c.columns), 4);
    bytes.append(reinterpret_cast<const char*>(&c.rows), 4);
    bytes.append(72, '\0');
    Write(bytes);
    // Gives the grid a cell again before each load, so that the empty grid afterwards is the work
    // of this load and not left from the previous case.
    grid.Create(1, 1);
    EXPECT_FALSE(grid.Load(u"m.map")) << c.columns << " x " << c.rows;
    EXPECT_FALSE(grid.HasCells());
  }
  // The explicit length keeps the zero bytes, which would otherwise end the string after its first
  // character.
  Write(std::string("\x02\0\0\0", 4));  // no row count
  EXPECT_FALSE(grid.Load(u"m.map"));
}

TEST_F(MapDataTest, SceneLoadKeepsAGridOfTheSameNameInAnyCase) {
  Write(MapFileBytes(2, 3), "t1.map");
  Write(MapFileBytes(4, 1), "t2.map");
  std::unique_ptr<jMapData> current;
  jString base, stored;
  base.Assign(u"./");
  jMapData* first = LoadSceneMapData(current, base, u"t1.map", stored);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(stored.view(), u"t1.map");
  std::filesystem::remove("t1.map");  // a second read would fail
  EXPECT_EQ(LoadSceneMapData(current, base, u"T1.MAP", stored), first);
  EXPECT_EQ(current->GetColumns(), 2);
  jMapData* second = LoadSceneMapData(current, base, u"t2.map", stored);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetColumns(), 4);
  // With t1.map deleted this load fails and drops the current grid, yet the stored name stays at
  // t2.map. A stored name alone is no proof that a grid is held.
  EXPECT_EQ(LoadSceneMapData(current, base, u"t1.map", stored), nullptr);
  EXPECT_EQ(current, nullptr);
  EXPECT_EQ(stored.view(), u"t2.map");
}

// The draws kept from a grid are keyed by its generation: every change of its cells must move
// it, reading must not, and no two grids share one.
TEST_F(MapDataTest, EveryChangeOfTheCellsMovesTheGeneration) {
  Write(MapFileBytes(4, 3), "gen.map");
  jMapData grid;
  grid.Create(4, 3);
  jMapData copy;
  copy.Create(4, 3);
  const MapCell cell = MapCell::New();
  const struct {
    const char* what;
    // The changes run in this order on one grid, each starting from what the last one left. The
    // cell edits need the 4 x 3 grid, so Create with 2 x 2 and Free come last. SetCell writes a
    // new cell over a new cell: the generation moves even when the content stays equal.
    std::function<void()> change;
  } changes[] = {
      {"SetCell", [&] { grid.SetCell(1, 0, 0, cell); }},
      {"SetTileNumber", [&] { grid.SetTileNumber(2, 1, 1, 7); }},
      {"SetAttribute", [&] { grid.SetAttribute(1, 1, 1, 4); }},
      {"a cell handed out for writing", [&] { grid.GetCell(1, 2, 2)->tileNumber = 3; }},
      {"by index", [&] { grid.GetCellByIndex(1, 0)->tileNumber = 4; }},
      {"SetLayer",
       [&] {
         // Three cells, one for each row, serve as the source of all four columns.
         std::vector<MapCell> column(3, cell);
         const MapCell* columns[4] = {column.data(), column.data(), column.data(), column.data()};
         grid.SetLayer(1, columns);
       }},
      {"Resize", [&] { grid.Resize(5, 3); }},
      {"CopyFrom", [&] { grid.CopyFrom(copy); }},
      {"Load", [&] { EXPECT_TRUE(grid.Load(u"gen.map")); }},
      {"Create", [&] { grid.Create(2, 2); }},
      {"Free", [&] { grid.Free(); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    const uint64_t before = grid.Generation();
    c.change();
    // Only a difference is required, not a larger number.
    EXPECT_NE(grid.Generation(), before);
  }
  grid.Create(4, 3);
  const uint64_t kept = grid.Generation();
  // The const reference selects the const GetCell. The writable one has to move the generation as
  // it hands out the cell, because a later write through the pointer goes unnoticed.
  const jMapData& reader = grid;
  EXPECT_NE(reader.GetCell(1, 1, 1), nullptr);
  EXPECT_EQ(reader.GetTileNumber(1, 1, 1), -1);
  EXPECT_EQ(reader.GetAttribute(2, 1, 1), -1);
  EXPECT_EQ(grid.GetCell(1, 9, 9), nullptr);  // no cell handed out
  EXPECT_EQ(grid.Generation(), kept) << "reading leaves the generation";
  EXPECT_NE(grid.Generation(), copy.Generation());
  // Even two empty grids differ, so a per-grid counter starting at zero would not do.
  EXPECT_NE(jMapData().Generation(), jMapData().Generation());
}

TEST(MapPaths, CopyPathWithSlashes) {
  char16_t out[32];
  CopyPathWithSlashes(u"Data\\Spr\\a.spr", out, 32);
  EXPECT_EQ(std::u16string(out), u"Data/Spr/a.spr");
  CopyPathWithSlashes(u"/plain/path", out, 32);
  EXPECT_EQ(std::u16string(out), u"/plain/path");
  // An empty source leaves the destination as it was, so the text of the previous call is still
  // there.
  CopyPathWithSlashes(u"", out, 32);  // unchanged
  EXPECT_EQ(std::u16string(out), u"/plain/path");
  // The size counts the terminator: 4 units hold three characters and the closing zero.
  CopyPathWithSlashes(u"abcdef", out, 4);  // cut to the destination
  EXPECT_EQ(std::u16string(out), u"abc");
}

class TileDataTest : public test::ScratchDirTest {
 protected:
  void Write(const std::string& bytes, const char* name) {
    std::ofstream(name, std::ios::binary).write(bytes.data(), bytes.size());
  }
  // Layout of a tile file: a four-byte lead word, a flag byte that tells whether an image follows,
  // then the image record from offset 5.
  static std::string TileFile(int32_t lead, uint8_t flag, const std::string& image) {
    std::string b(reinterpret_cast<const char*>(&lead), 4);
    b.push_back(static_cast<char>(flag));
    return b + image;
  }
  test::RecordingDevice device_;
};

TEST_F(TileDataTest, SheetImageIsReadAfterTheFlag) {
  ASSERT_TRUE(device_.created);
  Write(TileFile(0x1234, 1, test::ImageRecordBytes(64, 32, 0x7C00)), "t.til");
  jTileData tiles;
  ASSERT_TRUE(tiles.Load(u"t.til"));
  EXPECT_EQ(tiles.GetLeadWord(), 0x1234);
  ASSERT_NE(tiles.GetImage(), nullptr);
  EXPECT_EQ(tiles.GetImage()->textureWidth, 64);
  EXPECT_EQ(tiles.GetImage()->textureHeight, 32);
}

TEST_F(TileDataTest, NoImageOrABrokenOneLoadsATileSetThatDrawsNothing) {
  const std::string image = test::ImageRecordBytes(32, 32, 1);
  // In turn: flag clear, image cut 3 bytes short, flag set with nothing behind it, and a file that
  // ends inside the lead word. All of them load; only a file that cannot be opened fails.
  for (const std::string& bytes :
       {TileFile(5, 0, ""), TileFile(5, 1, image.substr(0, image.size() - 3)), TileFile(5, 1, ""),
        std::string("\x05\0", 2)}) {
    Write(bytes, "t.til");
    jTileData tiles;
    ASSERT_TRUE(tiles.Load(u"t.til"));
    EXPECT_EQ(tiles.GetImage(), nullptr);
    // Forgets the calls recorded so far, so any quad found below would come from DrawTile.
    device_.graphics->ClearCalls();
    tiles.DrawTile(0, 0, Rect{0, 0, 32, 32}, 0xFFFFFFFF);
    EXPECT_TRUE(device_.Quads(32, 32).empty());
  }
  jTileData tiles;
  EXPECT_FALSE(tiles.Load(u"missing.til"));
  // Starts with a tile set in place to show that a failed load discards it, while the stored name
  // is left untouched.
  std::unique_ptr<jTileData> current = std::make_unique<jTileData>();
  jString base, stored;
  EXPECT_EQ(LoadSceneTileData(current, base, u"missing.til", stored), nullptr);
  EXPECT_EQ(current, nullptr);
  EXPECT_TRUE(stored.Empty());
  Write(TileFile(5, 0, ""), "ok.til");
  EXPECT_NE(LoadSceneTileData(current, base, u"ok.til", stored), nullptr);
  EXPECT_EQ(stored.view(), u"ok.til");
}

TEST_F(TileDataTest, ImageListHoldsOneBackground) {
  std::filesystem::create_directories("Data/Bg");
  Write(test::ImageRecordBytes(16, 8, 3), "Data/Bg/sky.bg");
  Write(test::ImageRecordBytes(8, 8, 3), "Data/Bg/sea.bg");
  SceneImageList list;
  jString base;
  base.Assign(u".");
  EXPECT_EQ(list.FindImage(u"sky.bg"), nullptr);  // no list yet
  // A failed load must not take up the single place, or the load of sky.bg below would be turned
  // away.
  EXPECT_EQ(list.LoadImage(base, u"/Data/Bg/none.bg"), nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  jDib16* sky = list.LoadImage(base, u"/Data/Bg/sky.bg");
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->textureWidth, 16);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.FindImage(u"SKY.BG"), sky);
  EXPECT_EQ(list.FindImage(u"/Data/Bg/sky.bg"), nullptr);        // names are file name parts
  // A full list refuses the new image rather than replacing the old one; the caller has to unload
  // by file name first, as the next lines do.
  EXPECT_EQ(list.LoadImage(base, u"/Data/Bg/sea.bg"), nullptr);  // full
  list.UnloadImage(u"sky.bg");
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.FindImage(u"sky.bg"), nullptr);
  jDib16* sea = list.LoadImage(base, u"/Data/Bg/sea.bg");
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sea->textureWidth, 8);
}

}  // namespace
}  // namespace vaelmoor
