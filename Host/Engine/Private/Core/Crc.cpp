/*
 * Computes CRC-32 checksums a byte at a time from a 256-entry table built at compile time. The
 * public array is filled from that same table, so the two can't differ.
 */
#include "Misc/Crc.h"

namespace
{
	struct FCrcTableBuilder
	{
		uint32 Table[256];

		constexpr FCrcTableBuilder()
			: Table()
		{
			for (uint32 Index = 0; Index < 256; ++Index)
			{
				uint32 Value = Index;
				for (int32 Bit = 0; Bit < 8; ++Bit)
				{
					// One step of bitwise division, lowest bit first. Index 128 shifts down to 1
					// in seven steps, and the eighth makes its entry 0xEDB88320.
					Value = (Value & 1) ? (Value >> 1) ^ 0xEDB88320u : (Value >> 1);
				}
				Table[Index] = Value;
			}
		}
	};

	constexpr FCrcTableBuilder GCrcTable;
}

const uint32 FCrc::CRCTable_DEPRECATED[256] = {
#define HOST_CRC_ROW(Base) GCrcTable.Table[Base + 0], GCrcTable.Table[Base + 1], GCrcTable.Table[Base + 2], GCrcTable.Table[Base + 3], \
	GCrcTable.Table[Base + 4], GCrcTable.Table[Base + 5], GCrcTable.Table[Base + 6], GCrcTable.Table[Base + 7], \
	GCrcTable.Table[Base + 8], GCrcTable.Table[Base + 9], GCrcTable.Table[Base + 10], GCrcTable.Table[Base + 11], \
	GCrcTable.Table[Base + 12], GCrcTable.Table[Base + 13], GCrcTable.Table[Base + 14], GCrcTable.Table[Base + 15]
	HOST_CRC_ROW(0), HOST_CRC_ROW(16), HOST_CRC_ROW(32), HOST_CRC_ROW(48),
	HOST_CRC_ROW(64), HOST_CRC_ROW(80), HOST_CRC_ROW(96), HOST_CRC_ROW(112),
	HOST_CRC_ROW(128), HOST_CRC_ROW(144), HOST_CRC_ROW(160), HOST_CRC_ROW(176),
	HOST_CRC_ROW(192), HOST_CRC_ROW(208), HOST_CRC_ROW(224), HOST_CRC_ROW(240)
#undef HOST_CRC_ROW
};

// The inversions on entry and exit cancel between calls, so passing one block's result as CRC for
// the next gives the checksum of both joined. A length of zero returns CRC unchanged.
uint32 FCrc::MemCrc32(const void* Data, int32 Length, uint32 CRC)
{
	const uint8* Bytes = (const uint8*)Data;
	CRC = ~CRC;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		CRC = (CRC >> 8) ^ GCrcTable.Table[(CRC ^ Bytes[Index]) & 0xFF];
	}
	return ~CRC;
}
