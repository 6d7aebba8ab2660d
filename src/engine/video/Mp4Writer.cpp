/*
 * Drives libav from RGBA pictures to a finished MP4. Open builds the muxer, encoder, stream, file
 * and conversion buffers in that order, each needing the ones before it. WriteFrame fills any gap
 * with the previous picture, converts the new one into the single shared YUV frame and sends it
 * on; Drain then moves whatever packets are ready into the file. Finish flushes the encoder,
 * writes the index and closes the file, after which no more frames are taken.
 */
#include "engine/video/Mp4Writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/text/Format.h"
#include "engine/video/AvErrorText.h"

namespace Engine {
namespace {

// The encoders tried, best first: the x264 library, any other H.264 encoder, MPEG-4 Part 2.
std::vector<const AVCodec*> EncoderCandidates() {
    std::vector<const AVCodec*> found;
    // A null means this libavcodec lacks that encoder. The lookup by H.264 id may return libx264
    // again, and the duplicate check keeps it from being tried twice.
    auto add = [&found](const AVCodec* codec) {
        if (codec && std::find(found.begin(), found.end(), codec) == found.end()) found.push_back(codec);
    };
    add(avcodec_find_encoder_by_name("libx264"));
    add(avcodec_find_encoder(AV_CODEC_ID_H264));
    add(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    return found;
}

// Encoder threads: enough to keep up with 30 frames a second without taking the machine.
constexpr int EncoderThreads = 2;
// Fast enough for a phone-sized CPU budget while the bit rate keeps the quality.
constexpr const char* X264Preset = "veryfast";
// Key frames only where the interval puts them, never at a cut the encoder detects.
constexpr const char* X264Params = "scenecut=0";
constexpr int64_t NoSceneCuts = 1'000'000'000;

void TuneEncoder(AVCodecContext& context, const AVCodec& codec) {
    if (codec.id == AV_CODEC_ID_H264) {
        av_opt_set(context.priv_data, "preset", X264Preset, 0);
        av_opt_set(context.priv_data, "x264-params", X264Params, 0);
    } else {
        av_opt_set_int(context.priv_data, "sc_threshold", NoSceneCuts, 0);
    }
}

AVCodecContext* OpenEncoder(const AVCodec& codec, const VideoSettings& settings, bool globalHeader, std::string& error) {
    AVCodecContext* context = avcodec_alloc_context3(&codec);
    if (!context) {
        error = "no memory for an encoder";
        return nullptr;
    }
    context->width = settings.width;
    context->height = settings.height;
    // One tick is one frame, so a frame's index serves directly as its time stamp: index 45 at 30
    // fps is 1.5 s.
    context->time_base = AVRational{1, settings.frameRate};
    context->framerate = AVRational{settings.frameRate, 1};
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->bit_rate = settings.bitRate;
    // With the longest and shortest distance between key frames equal, the encoder has no room to
    // place them elsewhere.
    context->gop_size = settings.KeyFrameInterval();
    context->keyint_min = settings.KeyFrameInterval();
    context->max_b_frames = 0;
    context->thread_count = EncoderThreads;
    // Some containers, MP4 among them, keep the codec's parameters in the file header rather than
    // in the stream. The flag has to be set before the encoder opens.
    if (globalHeader) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    TuneEncoder(*context, codec);
    const int opened = avcodec_open2(context, &codec, nullptr);
    if (opened < 0) {
        // Refusals add up, joined by "; ", so that the final message names each encoder tried and
        // its reason.
        error += Format("{0}{1}: {2}", error.empty() ? "" : "; ", codec.name, AvErrorText(opened));
        avcodec_free_context(&context);
        return nullptr;
    }
    return context;
}

}  // namespace

// Owns the raw libav objects. Pointers stay null until made, so the destructor can clean up after
// Open fails at any step.
struct Mp4Writer::Parts {
    AVFormatContext* format = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    // The first candidate that opens with these settings; null with the reasons of each refusal.
    const AVCodec* OpenFirstEncoder(const VideoSettings& settings, std::string& error) {
        const bool globalHeader = (format->oformat->flags & AVFMT_GLOBALHEADER) != 0;
        std::string refused;
        for (const AVCodec* codec : EncoderCandidates()) {
            encoder = OpenEncoder(*codec, settings, globalHeader, refused);
            if (encoder) return codec;
        }
        error = refused.empty() ? "no H.264 or MPEG-4 encoder in this libavcodec" : "no encoder opened: " + refused;
        return nullptr;
    }

    bool AddStream(std::string& error) {
        stream = avformat_new_stream(format, nullptr);
        // Copies the parameters from the opened encoder, including the header data that opening it
        // produced.
        if (!stream || avcodec_parameters_from_context(stream->codecpar, encoder) < 0) {
            error = "can't add the video stream";
            return false;
        }
        // A request rather than a fixed value: avformat_write_header may choose another time base,
        // which is why Drain rescales each packet.
        stream->time_base = encoder->time_base;
        stream->avg_frame_rate = encoder->framerate;
        stream->r_frame_rate = encoder->framerate;
        return true;
    }

    bool OpenFile(const std::string& file, std::string& error) {
        const int opened = avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE);
        if (opened < 0) {
            error = "can't open " + file + ": " + AvErrorText(opened);
            return false;
        }
        AVDictionary* options = nullptr;
        // The index at the front, so that a shared file plays while it downloads.
        av_dict_set(&options, "movflags", "+faststart", 0);
        const int written = avformat_write_header(format, &options);
        // The muxer takes out the options it knows and leaves the rest in the dictionary, which is
        // still ours to free.
        av_dict_free(&options);
        if (written < 0) {
            error = "can't write the MP4 header: " + AvErrorText(written);
            return false;
        }
        return true;
    }

    // The RGBA-to-YUV converter and the frame and packet reused for every frame.
    bool PrepareFrames(const VideoSettings& settings, std::string& error) {
        // Source and target sizes are equal, so this changes the pixel format without resizing.
        scaler = sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!scaler || !frame || !packet) {
            error = "no memory for the video frames";
            return false;
        }
        // av_frame_get_buffer works out the planes from these three fields, so they come first.
        frame->width = settings.width;
        frame->height = settings.height;
        frame->format = AV_PIX_FMT_YUV420P;
        const int allocated = av_frame_get_buffer(frame, 0);
        if (allocated < 0) {
            error = "no memory for a video frame: " + AvErrorText(allocated);
            return false;
        }
        return true;
    }

    ~Parts() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&encoder);
        if (format) {
            // Finish sets pb to null when it closes the file, so a finished file isn't closed
            // twice. Freeing the format context frees its stream as well.
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

Mp4Writer::Mp4Writer(std::unique_ptr<Parts> parts, VideoSettings settings, std::string encoderName)
    : _parts(std::move(parts)), _settings(settings), _encoderName(std::move(encoderName)) {}

// Defaulted here because the unique_ptr needs the full definition of Parts to delete it.
Mp4Writer::~Mp4Writer() = default;

std::unique_ptr<Mp4Writer> Mp4Writer::Open(const std::filesystem::path& path, const VideoSettings& settings,
                                           std::string& error) {
    // An empty text means the settings are fine, and it also clears what the caller had in
    // `error`.
    error = settings.Problem();
    if (!error.empty()) return nullptr;
    // This level applies to libav in the whole process, not just to this writer.
    av_log_set_level(AV_LOG_ERROR);
    auto parts = std::make_unique<Parts>();
    const std::string file = path.string();
    // The muxer is named outright, so the file's extension, such as a temporary suffix, plays no
    // part in choosing it.
    const int made = avformat_alloc_output_context2(&parts->format, nullptr, "mp4", file.c_str());
    if (made < 0 || !parts->format) {
        error = "no MP4 muxer: " + AvErrorText(made);
        return nullptr;
    }
    // The encoder is opened before the file, so a refused encoder leaves nothing on disk.
    const AVCodec* encoder = parts->OpenFirstEncoder(settings, error);
    if (!encoder || !parts->AddStream(error)) return nullptr;
    if (!parts->OpenFile(file, error) || !parts->PrepareFrames(settings, error)) {
        // Nothing is left of a file that could not be begun.
        parts.reset();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return nullptr;
    }
    return std::unique_ptr<Mp4Writer>(new Mp4Writer(std::move(parts), settings, encoder->name));
}

// Gaps are filled before the conversion, while the shared YUV frame still holds the previous
// picture; converting first would repeat the new one instead. A first frame has nothing to repeat,
// so one at index 5 simply starts at slot 5.
bool Mp4Writer::WriteFrame(const Image& frame, int64_t index, std::string& error) {
    if (_finished) {
        error = "the video is already finished";
        return false;
    }
    if (frame.Width() != _settings.width || frame.Height() != _settings.height || frame.Format() != PixelFormat::RGBA32) {
        error = Format("a {0} x {1} {2} frame does not fit a {3} x {4} RGBA32 video", frame.Width(), frame.Height(),
                       PixelFormatName(frame.Format()), _settings.width, _settings.height);
        return false;
    }
    if (index <= _lastIndex) {
        error = Format("frame {0} does not come after frame {1}", index, _lastIndex);
        return false;
    }
    // The picture before the gap stayed on the screen through it.
    if (!RepeatLastFrameBefore(index, error)) return false;
    AVFrame& yuv = *_parts->frame;
    // The encoder may still hold a reference to the buffer it was last sent. In that case the
    // frame gets a new buffer, and the picture being encoded is not overwritten.
    int result = av_frame_make_writable(&yuv);
    if (result < 0) {
        error = "can't write into the video frame: " + AvErrorText(result);
        return false;
    }
    // Row 0 of the image is the bottom one; the video's first row is the top one.
    const uint8_t* top[1] = {frame.Row(frame.Height() - 1)};
    // The negative stride walks up through memory: for 720 rows the scaler starts at row 719 and
    // goes on to 718, which flips the picture without a copy.
    const int stride[1] = {-static_cast<int>(frame.RowBytes())};
    sws_scale(_parts->scaler, top, stride, 0, frame.Height(), yuv.data, yuv.linesize);
    return EncodeConverted(index, error);
}

bool Mp4Writer::RepeatLastFrameBefore(int64_t index, std::string& error) {
    if (_lastIndex < 0) return true;
    // After frame 10, a frame at 14 repeats slots 11, 12 and 13. A frame at 1000 stops at
    // min(1000, 311), so 11 to 310 are filled and the stamps then jump to 1000. The bound is fixed
    // before the loop because EncodeConverted moves _lastIndex.
    const int64_t repeatUntil = std::min(index, _lastIndex + 1 + MaxRepeatedFrames);
    for (int64_t repeat = _lastIndex + 1; repeat < repeatUntil; ++repeat) {
        if (!EncodeConverted(repeat, error)) return false;
    }
    return true;
}

bool Mp4Writer::HoldLastFrameUntil(int64_t index, std::string& error) {
    if (_finished) return true;
    // The bound is exclusive, hence the + 1: with the last frame at 17 and an end of 20, slots 18,
    // 19 and 20 are filled. An index of -1 adds nothing, and MaxRepeatedFrames limits this too.
    return RepeatLastFrameBefore(index + 1, error);
}

bool Mp4Writer::EncodeConverted(int64_t index, std::string& error) {
    AVFrame& yuv = *_parts->frame;
    yuv.pts = index;
    // Set on every call because the frame is reused. With an interval of 30, indices 0, 30 and 60
    // are forced to key frames; NONE leaves the type to the encoder.
    yuv.pict_type = index % _settings.KeyFrameInterval() == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    const int sent = avcodec_send_frame(_parts->encoder, &yuv);
    if (sent < 0) {
        error = "the encoder refused a frame: " + AvErrorText(sent);
        return false;
    }
    // Moved on once the encoder has accepted the frame, even if writing its packets then fails.
    _lastIndex = index;
    ++_framesWritten;
    return Drain(false, error);
}

bool Mp4Writer::Drain(bool flushing, std::string& error) {
    AVPacket* packet = _parts->packet;
    while (true) {
        const int received = avcodec_receive_packet(_parts->encoder, packet);
        // The encoder wants more input before it gives another packet, the normal end of a round.
        // While flushing no more input will come, so there it counts as a failure.
        if (received == AVERROR(EAGAIN) && !flushing) return true;
        if (received == AVERROR_EOF) return true;
        if (received < 0) {
            error = "the encoder failed: " + AvErrorText(received);
            return false;
        }
        // One tick of the encoder's time base, so it has to be set before the rescale. If the
        // stream counts in 1/15360 s, a 30 fps frame then lasts 512.
        if (packet->duration == 0) packet->duration = 1;
        av_packet_rescale_ts(packet, _parts->encoder->time_base, _parts->stream->time_base);
        packet->stream_index = _parts->stream->index;
        // Takes over the packet's data and leaves the packet blank, ready for the next round
        // without an unref.
        const int written = av_interleaved_write_frame(_parts->format, packet);
        if (written < 0) {
            error = "can't write a video packet: " + AvErrorText(written);
            return false;
        }
    }
}

bool Mp4Writer::Finish(std::string& error) {
    if (_finished) return true;
    // Set before the flush, so WriteFrame refuses frames from here on even when a later step
    // fails.
    _finished = true;
    // A null frame tells the encoder that the input has ended, and it then gives out the packets
    // it was holding back.
    const int flushed = avcodec_send_frame(_parts->encoder, nullptr);
    if (flushed < 0) {
        error = "can't flush the encoder: " + AvErrorText(flushed);
        return false;
    }
    if (!Drain(true, error)) return false;
    // Has to follow the last packet, since the index lists them all; faststart moves it to the
    // front at this point.
    const int trailer = av_write_trailer(_parts->format);
    if (trailer < 0) {
        error = "can't write the MP4 index: " + AvErrorText(trailer);
        return false;
    }
    // Closing writes out what is still buffered, so a full disk may show up only here.
    const int closed = avio_closep(&_parts->format->pb);
    if (closed < 0) {
        error = "can't close the video file: " + AvErrorText(closed);
        return false;
    }
    return true;
}

}  // namespace Engine
