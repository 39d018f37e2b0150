#!/usr/bin/env python3
"""A slow network in front of a server: forwards every TCP connection made to it to the server,
holding each chunk of bytes, in either direction, for a fixed delay before passing it on (in
order). It prints the loopback port it listens on, then serves until its parent goes away.

Usage: python3 delay_proxy.py TARGET-HOST TARGET-PORT DELAY-SECONDS
"""
import asyncio
import os
import sys


async def forward(reader, writer, delay):
    """Passes what reader gets to writer, each chunk delay seconds after it arrived."""
    loop = asyncio.get_running_loop()
    held = asyncio.Queue()

    async def release():
        while True:
            due, data = await held.get()
            await asyncio.sleep(max(0.0, due - loop.time()))
            if not data:
                if writer.can_write_eof():
                    writer.write_eof()
                return
            writer.write(data)
            await writer.drain()

    releasing = asyncio.create_task(release())
    try:
        while True:
            data = await reader.read(65536)
            await held.put((loop.time() + delay, data))
            if not data:
                break
        await releasing
    finally:
        releasing.cancel()


async def serve(target_host, target_port, delay):
    async def connection(client_reader, client_writer):
        try:
            server_reader, server_writer = await asyncio.open_connection(target_host, target_port)
        except OSError:
            client_writer.close()
            return
        await asyncio.gather(forward(client_reader, server_writer, delay),
                             forward(server_reader, client_writer, delay),
                             return_exceptions=True)
        client_writer.close()
        server_writer.close()

    server = await asyncio.start_server(connection, '127.0.0.1', 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    # Ends with the program that started it, even when that one is killed.
    parent = os.getppid()
    while os.getppid() == parent:
        await asyncio.sleep(1)
    server.close()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    asyncio.run(serve(sys.argv[1], int(sys.argv[2]), float(sys.argv[3])))


if __name__ == '__main__':
    main()
