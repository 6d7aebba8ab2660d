/*
 * Reads a video file back into plain facts without decoding a picture. ProbeVideo takes the
 * container, codec, size, rate and duration from the headers and stream info, then walks through
 * the packets to count frames and collect key frame times. The walk comes last because it reads
 * the file to its end.
 */
#include "engine/video/VideoProbe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/video/AvErrorText.h"

namespace Engine {
namespace {

// Closes the file on every way out of ProbeVideo; a null pointer, left when opening failed, is
// accepted.
struct InputFile {
    AVFormatContext* format = nullptr;
    ~InputFile() { avformat_close_input(&format); }
};

void CountStreams(const AVFormatContext& format, VideoFacts& facts) {
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVMediaType type = format.streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO) ++facts.videoStreams;
        if (type == AVMEDIA_TYPE_AUDIO) ++facts.audioStreams;
    }
}

// The key frames' times and the frame count, from the packets of the stream.
void ReadPackets(AVFormatContext& format, const AVStream& stream, VideoFacts& facts) {
    AVPacket* packet = av_packet_alloc();
    if (!packet) return;
    // A negative result means the end of the file or a read error, and either one ends the count.
    while (av_read_frame(&format, packet) >= 0) {
        if (packet->stream_index == stream.index) {
            ++facts.frames;
            // A key packet without a time stamp still counts as a frame but adds no time. With a
            // time base of 1/15360, a stamp of 30720 is 2.0 s.
            if ((packet->flags & AV_PKT_FLAG_KEY) != 0 && packet->pts != AV_NOPTS_VALUE) {
                facts.keyFrameSeconds.push_back(static_cast<double>(packet->pts) * av_q2d(stream.time_base));
            }
        }
        // Needed for packets of other streams too, as the next read reuses the same packet.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
}

}  // namespace

std::optional<VideoFacts> ProbeVideo(const std::filesystem::path& path, std::string& error) {
    InputFile input;
    const std::string file = path.string();
    int result = avformat_open_input(&input.format, file.c_str(), nullptr, nullptr);
    if (result < 0) {
        error = "can't open " + file + ": " + AvErrorText(result);
        return std::nullopt;
    }
    if ((result = avformat_find_stream_info(input.format, nullptr)) < 0) {
        error = "can't read the streams of " + file + ": " + AvErrorText(result);
        return std::nullopt;
    }
    const int index = av_find_best_stream(input.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        error = file + " holds no video stream";
        return std::nullopt;
    }
    // Points into the format context, so it is valid for as long as `input` is.
    const AVStream& stream = *input.format->streams[index];
    VideoFacts facts;
    facts.container = input.format->iformat->name;
    facts.codec = avcodec_get_name(stream.codecpar->codec_id);
    facts.width = stream.codecpar->width;
    facts.height = stream.codecpar->height;
    facts.frameRate = av_q2d(stream.avg_frame_rate);
    // The stream's duration is in its own time base, the container's in microseconds (2,500,000 is
    // 2.5 s). The container's is the fallback, and with neither known the field keeps its default.
    if (stream.duration != AV_NOPTS_VALUE) {
        facts.durationSeconds = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    } else if (input.format->duration != AV_NOPTS_VALUE) {
        facts.durationSeconds = static_cast<double>(input.format->duration) / AV_TIME_BASE;
    }
    CountStreams(*input.format, facts);
    ReadPackets(*input.format, stream, facts);
    return facts;
}

}  // namespace Engine
